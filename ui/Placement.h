#pragma once

#include <QFont>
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
inline QFont LayoutFont(const QString& family, int pixelSize, bool bold = false)
{
    QFont font;
    font.setFamilies({family, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("WenQuanYi Zen Hei")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// A fallback font may be wider than the layout's: every one-line caption under
// root grows to its text rather than clip it.
inline void LetCaptionsGrow(QWidget* root)
{
    const QList<QLabel*> labels = root->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (label->wordWrap() || !label->pixmap().isNull() || label->text().isEmpty())
            continue;
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    }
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
