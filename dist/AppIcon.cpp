#include "AppIcon.h"

#include <QDirIterator>

namespace pellix {

QIcon AppIcon()
{
    // The build puts one picture per size into the resource; each is added at
    // the size it was rendered at.
    QIcon icon;
    QDirIterator pictures(QStringLiteral(":/pellix/icon"), QDir::Files);
    while (pictures.hasNext())
        icon.addFile(pictures.next());
    return icon;
}

} // namespace pellix
