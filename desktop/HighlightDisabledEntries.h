#pragma once

#include <QProxyStyle>

// A menu's style under which the keyboard highlights a disabled entry too,
// as the Windows menus did, so its status tip tells why it is disabled.
class HighlightDisabledEntries : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* opcao = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* retorno = nullptr) const override;
};
