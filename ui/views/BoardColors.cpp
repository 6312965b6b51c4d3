#include "views/BoardColors.h"

#include <array>
#include <cmath>

namespace pellix {

namespace {

// The tint and the colours it stands between must differ at a glance.
constexpr double kDistinct = 20.0;
// The mark beats the 3:1 asked of graphics: at that, pale colours still read
// fainter than the black outline of a plain slot.
constexpr double kMarkContrast = 4.5;

double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& color)
{
    return 0.2126 * Linear(color.red()) + 0.7152 * Linear(color.green())
        + 0.0722 * Linear(color.blue());
}

std::array<double, 3> Lab(const QColor& color)
{
    const double r = Linear(color.red());
    const double g = Linear(color.green());
    const double b = Linear(color.blue());
    // sRGB to XYZ, relative to the D65 white.
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    const auto f = [](double t) {
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

QColor Scaled(const QColor& color, double factor)
{
    return QColor(static_cast<int>(color.red() * factor), static_cast<int>(color.green() * factor),
                  static_cast<int>(color.blue() * factor));
}

// The answer for the colour asked last: a card colour changes only from the menu.
class LastAnswer
{
public:
    template <typename Find> QColor For(const QColor& color, Find find)
    {
        if (!asked || color != question) {
            question = color;
            answer = find(color);
            asked = true;
        }
        return answer;
    }

private:
    bool asked = false;
    QColor question;
    QColor answer;
};

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double ColorDifference(const QColor& a, const QColor& b)
{
    const std::array<double, 3> p = Lab(a);
    const std::array<double, 3> q = Lab(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

namespace {

QColor FindMarkColor(const QColor& color)
{
    QColor mark = color;
    for (double factor = 1.0; factor > 0.0 && ContrastRatio(mark, Qt::white) < kMarkContrast;
         factor -= 0.01)
        mark = Scaled(color, factor);
    return mark;
}

QColor FindPreviewTint(const QColor& cardColor)
{
    const QColor white(Qt::white);
    const QColor halfway((cardColor.red() + 255) / 2, (cardColor.green() + 255) / 2,
                         (cardColor.blue() + 255) / 2);
    if (ColorDifference(halfway, cardColor) >= kDistinct
        && ColorDifference(halfway, white) >= kDistinct)
        return halfway;
    // Pale colours leave no room between card and white: go darker instead.
    QColor shade = cardColor;
    for (double factor = 1.0; factor > 0.0 && ColorDifference(shade, cardColor) < kDistinct + 5;
         factor -= 0.01)
        shade = Scaled(cardColor, factor);
    return shade;
}

} // namespace

// These are searches, and the board asks on every drawing (each hover, each
// frame of a fade) for the one card colour in use: the last answer is kept.
QColor LastMoveMarkColor(const QColor& cardColor)
{
    static LastAnswer known;
    return known.For(cardColor, FindMarkColor);
}

QColor ChoiceOutlineColor(const QColor& highlight)
{
    static LastAnswer known;
    return known.For(highlight, FindMarkColor);
}

QColor PreviewTint(const QColor& cardColor)
{
    static LastAnswer known;
    return known.For(cardColor, FindPreviewTint);
}

QColor LosingMoveGrey(const QColor& cardColor)
{
    const QColor grey(150, 150, 150);
    return ColorDifference(grey, cardColor) >= 20.0 ? grey : QColor(90, 90, 90);
}

QColor TextColorOn(const QColor& background)
{
    return ContrastRatio(Qt::black, background) >= ContrastRatio(Qt::white, background)
        ? QColor(Qt::black)
        : QColor(Qt::white);
}

} // namespace pellix
