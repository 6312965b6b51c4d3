#pragma once

#include <QProxyStyle>

namespace pellix {

// The application's style, but a menu's disabled items are reached by the
// arrow keys too: a screen reader then says them, greyed, with why (their
// status tip), where otherwise they would be passed over unheard.
class ReachableDisabledItems : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

} // namespace pellix
