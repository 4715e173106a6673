/*
 * Lays out the about box in the constructor and fills in its texts in Form_Load, which finds each
 * label by the name given to rotulo. A label renamed in one place must be renamed in the other.
 */
#include "Sobre.h"

#include "Caminhos.h"

#include <QLabel>
#include <QPushButton>

Sobre::Sobre(VersaoDoPrograma versao, QWidget* pai)
    : JanelaDeApresentacao("Sobre", 5625, 3180, pai)
    , m_versao(std::move(versao))
{
    rotulo("Lbl", 360, 720, 11.25, TituloDoProduto);
    rotulo("lblVersion", 1260, 240, 8.25);
    rotulo("lblEndereco", 1680, 240, 9);
    rotulo("lblTelefone", 1920, 240, 9);
    // This label and LblMd5 are created but hidden, so their texts do not show in the box.
    rotulo("lblCompany", 2160, 240, 8.25, QStringLiteral("Desenvolvido por Equipe Vexo"))->hide();
    rotulo("LblMd5", 2400, 240, 8.25)->hide();
    construirControles({
        {.nome = "cmdFechar", .tipo = TipoControle::CommandButton, .caption = QStringLiteral("Fechar"), .tabIndex = 0,
         .twips = {4320, 2280, 900, 300}},
    });
    // Closing goes through Unload rather than a plain hide, since the box is loaded afresh for
    // each showing.
    connect(controle<QPushButton>("cmdFechar"), &QPushButton::clicked, this, [this] { Unload(); });
}

// A blank after "Versao:" here, unlike the splash.
bool Sobre::Form_Load()
{
    controle<QLabel>("lblVersion")->setText(m_versao.descricao + QStringLiteral(" - Versao: ") + m_versao.numeros());
    // Whatever its name suggests, the label receives the program's folder.
    controle<QLabel>("LblMd5")->setText(QStringLiteral("Caminho:") + Caminhos::pastaPrograma());
    controle<QLabel>("lblEndereco")->setText(QStringLiteral("Rua dos Postos, 100 - Centro"));
    controle<QLabel>("lblTelefone")->setText(QStringLiteral("01000-000 São Paulo - SP - Fone (11) 3000-0000"));
    return true;
}
