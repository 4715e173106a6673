#include "HighlightDisabledEntries.h"

int HighlightDisabledEntries::styleHint(StyleHint hint, const QStyleOption* opcao, const QWidget* widget,
                                        QStyleHintReturn* retorno) const
{
    if (hint == SH_Menu_AllowActiveAndDisabled)
        return 1;
    return QProxyStyle::styleHint(hint, opcao, widget, retorno);
}
