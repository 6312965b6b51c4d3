#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace pellix {

// Names a control after its layout entry and puts it at its place in the parent.
template <typename Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// The layout's font, falling back to faces a Debian machine has (with CJK glyphs).
// A layout face the machine lacks is left out: for each script and style Qt would
// first ask fontconfig for its substitutes, only to take the next face listed.
inline QFont LayoutFont(const QString& family, int pixelSize, bool bold = false)
{
    static const QStringList installed = QFontDatabase::families();
    QStringList families{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                         QStringLiteral("WenQuanYi Zen Hei")};
    if (installed.contains(family, Qt::CaseInsensitive))
        families.prepend(family);
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// A fallback font may be wider and taller than the layout's (Chinese glyphs,
// descenders), and another language's words longer: a one-line caption grows
// to its text rather than clip it, from the size the layout gave it (kept the
// first time), so it grows anew for a new text. Top-aligned text stays where
// it is; centred text keeps its centre.
inline void LetCaptionGrow(QLabel* label)
{
    static const char* const kLaidOutSize = "pellixLaidOutSize";
    QVariant laidOut = label->property(kLaidOutSize);
    if (!laidOut.isValid()) {
        laidOut = label->size();
        label->setProperty(kLaidOutSize, laidOut);
    }
    if (label->wordWrap() || !label->pixmap().isNull() || label->text().isEmpty())
        return;
    const QSize hint = label->sizeHint();
    const QSize size = laidOut.toSize().expandedTo(hint);
    QRect place = label->geometry();
    if (!(label->alignment() & Qt::AlignTop))
        place.moveTop(place.top() + (place.height() - size.height()) / 2);
    place.setSize(size);
    label->setGeometry(place);
}

// Every caption under root, as above.
inline void LetCaptionsGrow(QWidget* root)
{
    const QList<QLabel*> labels = root->findChildren<QLabel*>();
    for (QLabel* label : labels)
        LetCaptionGrow(label);
}

// Captions stand at the top left of their rectangles, where the layout's
// positions put the text, so labels side by side line up.
inline void AlignCaptionsTop(QWidget* root)
{
    const QList<QLabel*> labels = root->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (label->pixmap().isNull())
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
}

// A fixed picture at its place.
inline QLabel* PlacePicture(QWidget* parent, const char* name, const QRect& place,
                            const QImage& image)
{
    auto* label
        = Place(new QLabel(parent), name, place.x(), place.y(), place.width(), place.height());
    label->setPixmap(QPixmap::fromImage(image));
    return label;
}

} // namespace pellix
