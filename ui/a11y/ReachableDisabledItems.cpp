/*
 * Answers one style hint with yes, whatever the option or widget, and passes the rest to the base
 * style.
 */
#include "a11y/ReachableDisabledItems.h"

namespace pellix {

int ReachableDisabledItems::styleHint(StyleHint hint, const QStyleOption* option,
                                      const QWidget* widget, QStyleHintReturn* returnData) const
{
    if (hint == SH_Menu_AllowActiveAndDisabled)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace pellix
