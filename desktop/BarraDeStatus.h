#pragma once

#include <QString>

class QLabel;
class QStatusBar;
class VOSistema;

// The main windows' status bar: four panels with their first texts
// ("Fonte de dados", "Empresa ", "Usuário do sistema", "Sequencial") and
// the date panel, which keeps itself current.
class BarraDeStatus {
public:
    explicit BarraDeStatus(QStatusBar& barra);

    // Panels 1 to 4, and 5 the date.
    QLabel& painel(int indice) const;
    // Panel 1: the source in capitals followed by the connection's state,
    // with the opener's label as its tooltip while open.
    void escreverConexao(VOSistema& vo) const;

private:
    QStatusBar& m_barra;
};
