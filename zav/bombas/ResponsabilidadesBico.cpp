#include "ResponsabilidadesBico.h"

#include "BOBomba.h"
#include "BOCaixa.h"
#include "BOEmpresaUsuaria.h"
#include "BOModuloDocumentos.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "BOVeiculo.h"
#include "BPLiberarBico.h"
#include "CaixaMensagem.h"
#include "CheckBox.h"
#include "ComboBox.h"
#include "Data.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "InstrucoesDeVenda.h"
#include "MaskEdBox.h"
#include "MesclaDePendentes.h"
#include "Relogio.h"
#include "TextBox.h"
#include "Twips.h"
#include "VOCaixa.h"
#include "VOSistema.h"
#include "VOUsuario.h"
#include "VOVeiculo.h"
#include "Variant.h"
#include "Vexo.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

const char* const Nome = "ResponsabilidadesBico";

const QString Credito = QStringLiteral("CREDITO");
const QString Cheque = QStringLiteral("CHEQUE");
const QString Dinheiro = QStringLiteral("DINHEIRO");
const QString Cartao = QStringLiteral("CARTÃO");
const QString MascaraCpf = QStringLiteral("###.###.###-##");
const QString MascaraCnpj = QStringLiteral("##.###.###/####-##");

// A field and its label share a row: the label above, the field below it.
constexpr int TopoDaPrimeiraLinha = 120;
constexpr int AlturaDaLinha = 540;
constexpr int Esquerda = 240;
constexpr int Largura = 4200;
QRect rotuloNaLinha(int linha)
{
    return {Esquerda, TopoDaPrimeiraLinha + AlturaDaLinha * linha, Largura, 195};
}
QRect campoNaLinha(int linha)
{
    return {Esquerda, TopoDaPrimeiraLinha + AlturaDaLinha * linha + 210, Largura, 300};
}

// Where the discount row shows or not: the window's height and the tops of
// the check box and the two buttons.
struct Disposicao {
    int altura, baixa, gravar, fechar;
};
constexpr Disposicao comDesconto{8500, 6800, 7320, 7720};
constexpr Disposicao semDesconto{7900, 6200, 6720, 7120};

QDateTime hoje()
{
    return Data::semHora(Relogio::atual().agora());
}

}  // namespace

ResponsabilidadesBico::ResponsabilidadesBico(uint8_t Cd_Bomba, MostrarMensagemRTTF mensagem, QWidget* pai)
    : FormularioDoPontoDeVenda(Nome, pai), m_mensagem(std::move(mensagem))
{
    setWindowTitle(QStringLiteral("Liberação de bico para abastecimento"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    construirControles({
        {"LblDs_Senha", TipoControle::Label, QStringLiteral("Senha"), -1, rotuloNaLinha(0)},
        {"Ds_Senha", TipoControle::TextBox, {}, 0, campoNaLinha(0), {}, 12},
        {"LblNo_TipoPagamento", TipoControle::Label, QStringLiteral("Forma de pgto"), -1, rotuloNaLinha(1)},
        {"No_TipoPagamento", TipoControle::ComboBox, {}, 1, campoNaLinha(1)},
        {"LblCd_Cmc7", TipoControle::Label, QStringLiteral("CMC-7"), -1, rotuloNaLinha(2)},
        {"Cd_Cmc7", TipoControle::MaskEdBox, {}, 2, campoNaLinha(2)},
        {"LblCd_Tipo0", TipoControle::Label, QStringLiteral("Tipo pessoa"), -1, rotuloNaLinha(3)},
        {"Cd_Tipo0", TipoControle::ComboBox, {}, 3, campoNaLinha(3)},
        {"LblCd_CgcCpf0", TipoControle::Label, QStringLiteral("CNPJ/CPF"), -1, rotuloNaLinha(4)},
        {"Cd_CgcCpf0", TipoControle::MaskEdBox, {}, 4, campoNaLinha(4)},
        {"LblDt_Vencimento", TipoControle::Label, QStringLiteral("Data"), -1, rotuloNaLinha(5)},
        {"Dt_Vencimento", TipoControle::MaskEdBox, {}, 5, campoNaLinha(5)},
        {"LblCd_Veiculo", TipoControle::Label, QStringLiteral("Placa"), -1, rotuloNaLinha(6)},
        {"Cd_Veiculo", TipoControle::TextBox, {}, 6, campoNaLinha(6), {}, 8},
        {"LblNo_Hodometro", TipoControle::Label, QStringLiteral("Hodômetro"), -1, rotuloNaLinha(7)},
        {"No_Hodometro", TipoControle::TextBox, {}, 7, campoNaLinha(7), {}, 12},
        {"LblCd_Bomba", TipoControle::Label, QStringLiteral("Bico"), -1, rotuloNaLinha(8)},
        {"Cd_Bomba", TipoControle::TextBox, {}, 8, campoNaLinha(8), {}, 2},
        {"LblVl_Abastecimento", TipoControle::Label, QStringLiteral("Valor"), -1, rotuloNaLinha(9)},
        {"Vl_Abastecimento", TipoControle::TextBox, {}, 9, campoNaLinha(9), {}, 15},
        {"LblTx_DescontoAbastecimento", TipoControle::Label, QStringLiteral("Desconto %"), -1, rotuloNaLinha(10)},
        {"Tx_DescontoAbastecimento", TipoControle::TextBox, {}, 10, campoNaLinha(10), {}, 5},
        {"Ic_BaixaAutomatica", TipoControle::CheckBox, QStringLiteral("Baixa automática"), 11,
         QRect(Esquerda, semDesconto.baixa, Largura, 255)},
        {"cmdGravarFechar", TipoControle::CommandButton, QStringLiteral("&Gravar e fechar"), 12,
         QRect(Esquerda, semDesconto.gravar, Largura, 375)},
        {"cmdFecharSemGravar", TipoControle::CommandButton, QStringLiteral("&Fechar sem gravar"), 13,
         QRect(Esquerda, semDesconto.fechar, Largura, 375)},
        {"ShapeFoco", TipoControle::ShapeFoco},
    });
    m_senha = controle<TextBox>("Ds_Senha");
    m_senha->setEchoMode(QLineEdit::Password);
    m_senha->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    m_pagamento = controle<ComboBox>("No_TipoPagamento");
    m_cmc7 = controle<MaskEdBox>("Cd_Cmc7");
    m_tipoPessoa = controle<ComboBox>("Cd_Tipo0");
    m_documento = controle<MaskEdBox>("Cd_CgcCpf0");
    m_vencimento = controle<MaskEdBox>("Dt_Vencimento");
    m_placa = controle<TextBox>("Cd_Veiculo");
    m_hodometro = controle<TextBox>("No_Hodometro");
    m_bico = controle<TextBox>("Cd_Bomba");
    m_valor = controle<TextBox>("Vl_Abastecimento");
    m_desconto = controle<TextBox>("Tx_DescontoAbastecimento");
    m_baixaAutomatica = controle<CheckBox>("Ic_BaixaAutomatica");
    for (auto [texto, tipo] : {std::pair{Credito, PagamentoCredito}, std::pair{Cheque, PagamentoCheque},
                               std::pair{Dinheiro, PagamentoDinheiro}, std::pair{Cartao, PagamentoCartao}}) {
        m_pagamento->AddItem(texto);
        m_pagamento->setItemData(m_pagamento->NewIndex(), tipo);
    }
    m_pagamento->setListIndex(-1);
    m_tipoPessoa->AddItem(QStringLiteral("FÍSICA"));
    m_tipoPessoa->setItemData(m_tipoPessoa->NewIndex(), Tp_PessoaFisica);
    m_tipoPessoa->AddItem(QStringLiteral("JURÍDICA"));
    m_tipoPessoa->setItemData(m_tipoPessoa->NewIndex(), Tp_PessoaJuridica);
    m_tipoPessoa->setListIndex(-1);
    m_tipoPessoa->setToolTip(QStringLiteral("Tipo do cliente Física ou Jurídica"));
    m_cmc7->setMask(QStringLiteral("B99999999-9999999999-999999999999"));
    m_vencimento->setMask(QStringLiteral("##/##/##"));
    m_valor->setAlignment(Qt::AlignRight);
    m_desconto->setAlignment(Qt::AlignRight);
    m_baixaAutomatica->setValue(1);
    habilitar({"Cd_Cmc7", "Cd_Tipo0", "Cd_CgcCpf0", "Dt_Vencimento", "Cd_Veiculo", "No_Hodometro",
               "Tx_DescontoAbastecimento"},
              false);
    if (Cd_Bomba != 0) {
        m_bico->setText(QString::number(Cd_Bomba));
        m_bico->setEnabled(false);
    }
    connect(m_pagamento, &ComboBox::Click, this, &ResponsabilidadesBico::No_TipoPagamento_Click);
    connect(m_tipoPessoa, &ComboBox::Click, this, &ResponsabilidadesBico::Cd_Tipo0_Click);
    ligar(m_placa, LostFocus, "Cd_Veiculo_LostFocus", &ResponsabilidadesBico::Cd_Veiculo_LostFocus);
    ligar(controle<QPushButton>("cmdGravarFechar"), &QPushButton::clicked,
          "cmdGravarFechar_Click", &ResponsabilidadesBico::cmdGravarFechar_Click);
    ligar(controle<QPushButton>("cmdFecharSemGravar"), &QPushButton::clicked,
          "cmdFecharSemGravar_Click", &ResponsabilidadesBico::cmdFecharSemGravar_Click);
    seguirFoco();
    definirTamanhoTwips(Esquerda * 2 + Largura, semDesconto.altura);
}

bool ResponsabilidadesBico::Form_Load()
{
    protegido("Form_Load", [&] {
        const bool desconto = Vexo::ObBOUsuario().ObVO().Fl_DescontoAbastecimento == Fl_OpcaoPermitida;
        const Disposicao& d = desconto ? comDesconto : semDesconto;
        for (const char* nome : {"LblTx_DescontoAbastecimento", "Tx_DescontoAbastecimento"})
            controle<QWidget>(nome)->setVisible(desconto);
        const auto descer = [this](const char* nome, int topo) {
            QWidget* w = controle<QWidget>(nome);
            w->move(w->x(), Twips::pixels(topo));
        };
        descer("Ic_BaixaAutomatica", d.baixa);
        descer("cmdGravarFechar", d.gravar);
        descer("cmdFecharSemGravar", d.fechar);
        definirTamanhoTwips(Esquerda * 2 + Largura, d.altura);
    });
    return true;
}

void ResponsabilidadesBico::habilitar(std::initializer_list<const char*> campos, bool habilitado)
{
    for (const char* nome : campos) {
        controle<QWidget>(nome)->setEnabled(habilitado);
        controle<QLabel>((QByteArray("Lbl") + nome).constData())->setEnabled(habilitado);
    }
}

void ResponsabilidadesBico::baixaAutomatica(bool habilitada)
{
    m_baixaAutomatica->setEnabled(habilitada);
    m_baixaAutomatica->setValue(habilitada ? 1 : 0);
}

void ResponsabilidadesBico::No_TipoPagamento_Click()
{
    protegido("No_TipoPagamento_Click", [&] {
        habilitar({"Cd_Cmc7", "Cd_Tipo0", "Cd_CgcCpf0", "Dt_Vencimento", "Cd_Veiculo", "No_Hodometro",
                   "Tx_DescontoAbastecimento"},
                  false);
        m_placa->setText(QString());
        const QString tipo = m_pagamento->Text();
        if (tipo == Credito) {
            habilitar({"Cd_Veiculo", "No_Hodometro"}, true);
            baixaAutomatica(true);
        } else if (tipo == Cheque) {
            habilitar({"Cd_Cmc7", "Cd_Tipo0", "Cd_CgcCpf0", "Dt_Vencimento"}, true);
            baixaAutomatica(false);
        } else if (tipo == Dinheiro) {
            baixaAutomatica(true);
            habilitar({"Tx_DescontoAbastecimento"}, true);
        } else if (tipo == Cartao) {
            baixaAutomatica(false);
        }
    });
}

// Choosing the same kind of person again keeps the number typed.
void ResponsabilidadesBico::Cd_Tipo0_Click()
{
    protegido("Cd_Tipo0_Click", [&] {
        const QString mascara = m_tipoPessoa->Text() == QStringLiteral("FÍSICA")     ? MascaraCpf
                                : m_tipoPessoa->Text() == QStringLiteral("JURÍDICA") ? MascaraCnpj
                                                                                     : QString();
        if (m_documento->Mask() == mascara)
            return;
        m_documento->setMask(QString());
        m_documento->setText(QString());
        m_documento->setMask(mascara);
    });
}

// The vehicle's and its customer's sale messages, when the plate is
// registered; a plate that is not is reported.
void ResponsabilidadesBico::Cd_Veiculo_LostFocus()
{
    BOSistema& sistema = Vexo::ObBOSistema();
    const QString rotuloDaConsulta = rotulo("Cd_Veiculo_LostFocus");
    protegido("Cd_Veiculo_LostFocus", [&] {
        const bool credito = m_pagamento->Text() == Credito;
        RealcarFoco();
        if (m_placa->Text().trimmed().isEmpty())
            return;
        sistema.AbrirConexao(rotuloDaConsulta);
        BOVeiculo veiculo;
        veiculo.setObBOSistema(&sistema);
        veiculo.ObVO().Cd_PessoaUsuaria = sistema.ObVO().Cd_PessoaUsuaria;
        veiculo.ObVO().Cd_Veiculo = m_placa->Text();
        veiculo.Consultar(credito);
        if (!m_mensagem)
            return;
        const QString pasta = sistema.ObVO().Ds_PathArquivos;
        const QString doVeiculo = InstrucoesDeVenda::doVeiculo(pasta, m_placa->Text());
        if (!doVeiculo.isEmpty())
            m_mensagem(doVeiculo, QStringLiteral("Mensagem do veículo"));
        m_mensagem(InstrucoesDeVenda::doCliente(pasta, veiculo.ObVO().Cd_Cliente()),
                   QStringLiteral("Mensagem do cliente"));
    });
    sistema.FecharConexao(rotuloDaConsulta);
}

void ResponsabilidadesBico::cmdFecharSemGravar_Click()
{
    protegido("cmdFecharSemGravar_Click", [&] { Unload(); });
}

void ResponsabilidadesBico::cmdGravarFechar_Click()
{
    protegido("cmdGravarFechar_Click", [&] { gravar(); });
    Vexo::ObBOSistema().FecharConexao(rotulo("cmdGravarFechar_Click"));
}

void ResponsabilidadesBico::normalizarCampos()
{
    if (!dataCurta(m_vencimento->Text()).isValid())
        m_vencimento->setText(FormatoBR::data(hoje(), QStringLiteral("dd/mm/yy")));
    for (TextBox* numero : {m_valor, m_desconto, m_hodometro})
        if (!Variant(numero->Text()).ehNumerico())
            numero->setText(QStringLiteral("0"));
}

// The line as typed with its layout characters; a box left untouched is
// empty, so a cheque without its line is not consulted.
QString ResponsabilidadesBico::cmc7() const
{
    const bool digitado = std::any_of(m_cmc7->Text().cbegin(), m_cmc7->Text().cend(),
                                      [](QChar c) { return c.isDigit(); });
    return digitado ? m_cmc7->Text() : QString();
}

uint8_t ResponsabilidadesBico::bico() const
{
    return Variant(m_bico->Text()).paraByte();
}

int ResponsabilidadesBico::tipoPagamento() const
{
    return m_pagamento->ListIndex() < 0 ? 0 : m_pagamento->ItemData(m_pagamento->ListIndex());
}

void ResponsabilidadesBico::conferirBico()
{
    BOSistema& sistema = Vexo::ObBOSistema();
    BOBomba bomba;
    bomba.setObBOSistema(&sistema);
    bomba.ObVO().Cd_PessoaUsuaria = sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    bomba.ObVO().Cd_Bomba = bico();
    const QString rotuloDoBico = rotulo("cmdGravarFechar_Click");
    sistema.AbrirConexao(rotuloDoBico);
    bomba.Consultar(false);
    sistema.FecharConexao(rotuloDoBico);
    if (bomba.ObVO().No_TipoControleResponsabilidade == NaTrocaDeTurno)
        throw Erro(ErroNumero::RegraDeNegocio,
                   QStringLiteral("Esse bico não pode ser desbloqueado porque esta configurado para controle de "
                                  "reponsabilidade por troca de turno."),
                   rotuloDoBico);
}

void ResponsabilidadesBico::gravar()
{
    BOSistema& sistema = Vexo::ObBOSistema();
    const QString rotuloDaGravacao = rotulo("cmdGravarFechar_Click");
    BPLiberarBico processo;
    processo.setObBOSistema(&sistema);
    VOCaixa& caixa = Vexo::ObBOCaixa()->ObVO();
    caixa.Cd_PessoaUsuaria = sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    normalizarCampos();
    conferirBico();
    const QDateTime vencimento = dataCurta(m_vencimento->Text());
    TipoVencimentoEnum No_TipoVencimento = VencimentoIndefinido;
    switch (tipoPagamento()) {
    case PagamentoCredito:
    case PagamentoCartao:
        No_TipoVencimento = VencimentoAPrazo;
        break;
    case PagamentoDinheiro:
        No_TipoVencimento = VencimentoAVista;
        break;
    case PagamentoCheque:
        No_TipoVencimento = Data::semHora(vencimento) == hoje() ? VencimentoAVista : VencimentoAPrazo;
        break;
    default:
        throw Erro(ErroNumero::RegraDeNegocio, QStringLiteral("É obrigatório informar a forma de pagamento"),
                   rotuloDaGravacao);
    }
    const auto No_TipoPagamento = TipoPagamentoEnum(tipoPagamento());
    const bool baixa = m_baixaAutomatica->Value() == 1;
    const Currency valor = Variant(m_valor->Text()).paraCurrency();
    processo.setBOSistema(&sistema);
    sistema.AbrirConexao(rotuloDaGravacao);
    QString resultado;
    const bool permitido = processo.BicoPodeSerLiberado(
        caixa.Cd_Funcionario(), m_senha->Text(), No_TipoPagamento, m_placa->Text(), cmc7(),
        BOModulo::RetiraMarcadoCnpjCpf(m_documento->Text()), vencimento, bico(), baixa, valor,
        int32_t(std::lround(MesclaDePendentes::valorInicial(m_hodometro->Text()))), resultado);
    sistema.FecharConexao(rotuloDaGravacao);
    CaixaMensagem& caixas = CaixaMensagem::atual();
    if (!permitido) {
        caixas.mostrar(resultado, QStringLiteral("Erro Liberacao abastecimento"), vbOKOnly, vbExclamation);
        return;
    }
    if (caixas.mostrar(QStringLiteral("Abastecimento permitido:") + resultado
                           + QStringLiteral(" Voce confirma a desbloqueio do bico?"),
                       QStringLiteral("Liberar abastecimento"), vbYesNo, vbQuestion, vbDefaultButton2)
        != vbYes)
        return;
    sistema.AbrirConexao(rotuloDaGravacao);
    processo.GravarResponsabilidade(caixa.Cd_Caixa, bico(), caixa.Cd_Funcionario(), m_senha->Text(), m_placa->Text(),
                                    cmc7(), No_TipoPagamento, No_TipoVencimento, baixa, valor,
                                    Variant(m_desconto->Text()).paraCurrency(),
                                    Variant(m_hodometro->Text()).paraLong(), resultado, HardwarePc);
    sistema.FecharConexao(rotuloDaGravacao);
    caixas.mostrar(QStringLiteral("Abastecimento liberado com sucesso. ") + resultado,
                   QStringLiteral("Abastecimento liberado"), vbOKOnly, vbInformation);
    Unload();
}
