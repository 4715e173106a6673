/*
 * Looks up a product by its bar code and puts the name and price on two display lines. The button
 * and Enter both lead to ConsultarPreco, which queries through m_produto and writes the result
 * into text fields; ComunicarComCliente then copies the hidden name and price fields to the
 * display. m_produto lives from Form_Load to Form_Unload, so a query needs the form loaded. An
 * unknown code brings a message and an empty input field, while other failures are logged.
 */
#include "ConsultaPreco.h"

#include "BOEmpresaUsuaria.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "ConexaoAberta.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "MaskEdBox.h"
#include "TextBox.h"
#include "VOEmpresaUsuaria.h"
#include "VOProduto.h"
#include "VOSistema.h"
#include "Vexo.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace {
const char* const Nome = "ConsultaPreco";
constexpr int TeclaEnter = 13;
// The three groups of codigoNoPadrao add up to this width: 1 + 6 + 6.
constexpr int LarguraDoPadrao = 13;
constexpr int AlturaDaFaixa = 1500;
}  // namespace

ConsultaPreco::ConsultaPreco(BOSistema& sistema, QWidget* pai) : DialogoDoCaixa(Nome, sistema, pai)
{
    setWindowTitle(QStringLiteral("Consulta Preço"));
    criarFaixaInferior(AlturaDaFaixa, "Cd_CodBarras");
    montar({
        {"Picture1", TipoControle::Label, {}, -1, {120, 60, 8810, 1500}},
        {"Linha(0)", TipoControle::Label, {}, -1, {120, 120, 8810, 840}},
        {"Linha(1)", TipoControle::Label, {}, -1, {120, 1020, 8810, 420}},
        {"Lbl(0)", TipoControle::Label, QStringLiteral("Último Código Consultado"), -1, {120, 120, 3000, 255}, {}, 0,
         "Picture3"},
        {"Cd_CodBarrasAnterior", TipoControle::MaskEdBox, {}, 3, {120, 360, 3000, 315}, {}, 0, "Picture3"},
        {"Cd_Produto", TipoControle::TextBox, {}, 4, {120, 720, 1500, 315}, {}, 0, "Picture3"},
        {"Lbl(1)", TipoControle::Label, QStringLiteral("Próximo código para consulta"), -1, {3360, 120, 3000, 255}, {},
         0, "Picture3"},
        {"Cd_CodBarras", TipoControle::TextBox, {}, 0, {3360, 360, 3000, 315}, {}, 13, "Picture3"},
        {"cmdConsultar", TipoControle::CommandButton, QStringLiteral("Consultar"), 1, {6600, 330, 1500, 375}, {}, 0,
         "Picture3"},
        {"Nm_Produto", TipoControle::TextBox},
        {"Vl_Preco", TipoControle::TextBox},
        {"ShapeFoco", TipoControle::ShapeFoco},
    });
    definirTamanhoTwips(9360, 3300);
    // These two are never seen: they hold the texts of the last query for ComunicarComCliente to
    // read.
    for (const char* nome : {"Nm_Produto", "Vl_Preco"})
        controle<QWidget>(nome)->hide();
    m_codBarras = controle<TextBox>("Cd_CodBarras");
    m_produtoCodigo = controle<TextBox>("Cd_Produto");
    m_produtoCodigo->setLocked(true);
    controle<MaskEdBox>("Cd_CodBarrasAnterior")->setLocked(true);
    controle<QPushButton>("cmdConsultar")->setDefault(true);
    ligar(controle<QPushButton>("cmdConsultar"), &QPushButton::clicked,
          "cmdConsultar_Click", &ConsultaPreco::cmdConsultar_Click);
}

ConsultaPreco::~ConsultaPreco() = default;

bool ConsultaPreco::Form_Load()
{
    protegido("Form_Load", [&] {
        m_produto = std::make_unique<BOProduto>();
        m_produto->setObBOSistema(&m_sistema);
    });
    // Each step has its own protegido, so a failure in one, such as the panel's picture, is
    // reported and the later ones still run.
    protegido("Form_Load", [&] { aplicarPainelSuperior(); });
    protegido("Form_Load", [&] { aplicarCorDeFundo(); });
    protegido("Form_Load", [&] { ComunicarComCliente(0); });
    return true;
}

void ConsultaPreco::Form_Unload(bool&)
{
    m_produto.reset();
}

// Enter runs the query wherever it is pressed, as the default button.
void ConsultaPreco::Form_KeyPress(int& KeyAscii)
{
    if (KeyAscii == TeclaEnter) {
        // Zeroing the key consumes it. The base class is not called, since there Enter would move
        // the focus instead.
        KeyAscii = 0;
        cmdConsultar_Click();
        return;
    }
    // Esc (27) goes to the base class, which walks the focus back; the product-code filter would
    // refuse it with a message.
    if (focusWidget() == m_produtoCodigo && KeyAscii != 27)
        filtrarCodigoDeProduto(KeyAscii, *m_produtoCodigo);
    else
        DialogoDoCaixa::Form_KeyPress(KeyAscii);
}

void ConsultaPreco::cmdConsultar_Click()
{
    ConsultarPreco();
}

QString ConsultaPreco::codigoNoPadrao(const QString& codigo)
{
    // Pads with blanks or cuts to exactly 13 characters, so the groups can be taken by position.
    // "7891234567895" gives "7  891234  567895"; the short "12345" gives "1  2345" once the
    // trailing blanks are trimmed.
    const QString c = codigo.leftJustified(LarguraDoPadrao, QLatin1Char(' '), true);
    return (c.left(1) + QStringLiteral("  ") + c.mid(1, 6) + QStringLiteral("  ") + c.mid(7, 6)).trimmed();
}

void ConsultaPreco::ConsultarPreco()
{
    const QString rotuloDaConsulta = rotulo("ConsultarPreco");
    try {
        // The previous result is cleared before the query, so a failure does not leave the last
        // product's data beside a new code.
        for (const char* nome : {"Cd_Produto", "Nm_Produto", "Vl_Preco"})
            controle<TextBox>(nome)->setText(QString());
        VOProduto& vo = m_produto->ObVO();
        // The same record serves each query, so it is reset first and the company and bar code are
        // set afterwards.
        vo.Default();
        vo.Cd_PessoaUsuaria = empresa();
        vo.Cd_CodBarras = m_codBarras->Text();
        ConexaoAberta conexao(m_sistema.ObVO(), rotuloDaConsulta);
        m_produto->Consultar(false, true);
        conexao.fechar();
        m_produtoCodigo->setText(QString::number(vo.Cd_Produto));
        controle<TextBox>("Nm_Produto")->setText(vo.Nm_Produto);
        controle<TextBox>("Vl_Preco")->setText(FormatoBR::numero(vo.Vl_Preco, QStringLiteral("###,###,##0.00")));
        // The code is copied to the last-code field before the input is emptied for the next
        // reading; the other order would copy a blank.
        controle<MaskEdBox>("Cd_CodBarrasAnterior")->setText(codigoNoPadrao(m_codBarras->Text()));
        m_codBarras->setText(QString());
        ComunicarComCliente(1);
    } catch (...) {
        // These three errors all mean to the cashier that the code gave no product, so they get a
        // plain message and an empty input. Any other error is logged, and the typed code stays
        // for another try.
        const int32_t numero = Erro::atual().numero();
        if (numero == ErroNumero::Validacao || numero == ErroNumero::ChaveNaoInformada
            || numero == ErroNumero::RegistroNaoEncontrado) {
            CaixaMensagem::atual().mostrar(QStringLiteral("Produto nao encontrado, tecle enter."),
                                           Vexo::TituloAplicacao, vbOKOnly, vbSemIcone);
            m_codBarras->setText(QString());
        } else {
            registrar("ConsultarPreco");
        }
    }
}

void ConsultaPreco::ComunicarComCliente(int tipo)
{
    protegido("ComunicarComCliente", [&] {
        QLabel* primeira = controle<QLabel>("Linha(0)");
        QLabel* segunda = controle<QLabel>("Linha(1)");
        if (tipo == 0) {
            primeira->setText(QStringLiteral("PASSE O PRODUTO PELA LEITORA OU DIGITE O CÓDIGO DE BARRAS."));
        } else if (tipo == 1) {
            primeira->setText(controle<TextBox>("Nm_Produto")->Text());
            segunda->setText(controle<TextBox>("Vl_Preco")->Text());
        }
        // A price of "0,00" has 4 characters, so a blank name with a zero price counts as nothing
        // to show, while "10,00" has 5 and stays. Type 0 has just filled the first line, so the
        // prompt is not replaced.
        if (primeira->text().trimmed().isEmpty() && segunda->text().trimmed().size() <= 4) {
            primeira->setText(m_sistema.ObBOEmpresaUsuaria().ObVO().Ds_MensagemZAV);
            segunda->setText(QString());
        }
        // Repaints the panel at once. Other pending events, keys included, also run here, so
        // callers finish their own changes first, as ConsultarPreco does.
        QApplication::processEvents();
    });
}
