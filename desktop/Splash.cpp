/*
 * Lays out the start-up window in the constructor and completes it in Form_Load, where the version
 * line and the maker's line are set. Both depend on the constructor's arguments, kept in m_versao
 * and m_programa until the load.
 */
#include "Splash.h"

#include <QLabel>

namespace {
const QString autor = QStringLiteral("Equipe Vexo");
}

Splash::Splash(Programa programa, VersaoDoPrograma versao, QWidget* pai)
    : JanelaDeApresentacao("Splash", 5520, 3195, pai)
    , m_programa(programa)
    , m_versao(std::move(versao))
{
    rotulo("Lbl", 360, 720, 11.25, TituloDoProduto);
    // Created under its name but hidden, so this text does not show.
    rotulo("lblPlatform", 1140, 240, 8.25, QStringLiteral("Para Windows versões: 98, Milenium, 2000 e XP"))->hide();
    rotulo("lblVersion", 1440, 240, 8.25);
    rotulo("lblWarning", 1980, 240, 8.25, QStringLiteral("Este programa é protegido pelas leis de direitos autorais."));
    rotulo("lblWarning2", 2220, 240, 8.25, QStringLiteral("Sua reprodução ou distribuição não autorizada é proibida."));
    rotulo("lblCompany", 2700, 240, 8.25);
}

// No blank after "Versao:" here, unlike the about box.
bool Splash::Form_Load()
{
    controle<QLabel>("lblVersion")->setText(m_versao.descricao + QStringLiteral(" - Versao:") + m_versao.numeros());
    // GerenciadorDeBombas shows the maker's name alone; the other two programs put "Desenvolvido
    // por " before it.
    controle<QLabel>("lblCompany")->setText(m_programa == Programa::GerenciadorDeBombas
                                                ? autor
                                                : QStringLiteral("Desenvolvido por ") + autor);
    return true;
}
