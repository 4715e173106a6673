/*
 * Lists the customers' totals up to a chosen date and bills the selected lines one after another.
 * The search writes each customer as a fixed-width line and attaches the raw keys and amount to it
 * as item data; the run works from that data and not from the displayed text. The run leaves the
 * first and last receivable numbers in the range inherited from BillingWizard, and both reports
 * read that range, so they depend on a run having come before.
 */
#include "FaturamentoAutomatico.h"

#include "BOSistema.h"
#include "BOUsuario.h"
#include "BPFaturamento.h"
#include "CaixaMensagem.h"
#include "ConexaoAberta.h"
#include "Currency.h"
#include "DTPicker.h"
#include "Data.h"
#include "EditingContext.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "HandlerFailure.h"
#include "ListBox.h"
#include "RLFaturamento.h"
#include "Relogio.h"
#include "ScreenControls.h"
#include "TextBox.h"
#include "VOUsuario.h"

#include <QLabel>
#include <QPushButton>

namespace {

const char* const Nome = "FaturamentoAutomatico";

QString utf8(const char* texto)
{
    return QString::fromUtf8(texto);
}

// A customer's line of one closing and due date, 88 characters.
QString linhaDoCliente(const db::Recordset& rs)
{
    // The fixed fields take 26 + 5 + 8 + 8 + 12 + 2 = 61 characters and the seven separators 21,
    // which leaves 6 of the 88 for carteira and pagamentoAbreviado together. A changed width also
    // has to be followed in the heading that cabecalho returns.
    const auto campo = [&rs](const char* nome) { return rs.valor(QLatin1String(nome)); };
    const auto dia = [&](const char* nome) { return FormatoBR::data(campo(nome).paraData(), QStringLiteral("dd/mm/yy")); };
    const auto fixo = &BillingWizard::fixo;
    const QString separador = QStringLiteral(" - ");
    return fixo(campo("Nm_Pessoa").paraString(), 26, " ", 0) + separador
           + fixo(QString::number(campo("Cd_Cliente").paraLong()), 5, " ", 1) + separador + dia("Dt_Fechamento")
           + separador + dia("Dt_Vencimento") + separador
           + BillingWizard::carteira(campo("Cd_CarCob")) + separador
           + fixo(FormatoBR::numero(campo("SomaDeVl_TotalLiquido").paraCurrency(), QStringLiteral("#,###,##0.00")),
                  12, " ", 1)
           + separador + fixo(campo("No_TipoEnvioNF").paraString(), 2, " ", 1) + separador
           + BillingWizard::pagamentoAbreviado(campo("No_TipoPagamento").paraLong());
}

// Carries what faturar needs under the key names it looks up; a key spelled differently there
// would read as an empty QVariant and turn into 0 or an invalid date without any error. The name
// is cut from the first 26 characters of the line, so it must stay the line's first field.
QVariantMap dadosDoCliente(const db::Recordset& rs, const QString& linha)
{
    return BillingWizard::dadosDaLinha({{"cliente", rs.valor(QStringLiteral("Cd_Cliente")).paraLong()},
                                        {"fechamento", rs.valor(QStringLiteral("Dt_Fechamento")).paraData()},
                                        {"vencimento", rs.valor(QStringLiteral("Dt_Vencimento")).paraData()},
                                        {"envio", rs.valor(QStringLiteral("No_TipoEnvioNF")).paraLong()},
                                        {"nome", linha.left(26)}},
                                       rs.valor(QStringLiteral("SomaDeVl_TotalLiquido")).paraCurrency());
}

}  // namespace

FaturamentoAutomatico::FaturamentoAutomatico(QWidget* pai)
    : BillingWizard(Nome, utf8("Faturamento Automático"), {10200, "Se&lecione Clientes para", "Agrupado p/placa", 1740},
                    pai)
{
    construirPaginas0e1();
    construirControles({{"ShapeFoco", TipoControle::ShapeFoco}});
    // With sorting on, a new line lands where its text belongs and not at the end, so the search
    // has to ask NewIndex() where to attach the data.
    for (int i = 0; i < 4; ++i)
        lista(i).setSortingEnabled(true);
    ligar(&botao("cmdBuscarDadosPersistidos"), &QPushButton::clicked, "cmdBuscarDadosPersistidos_Click",
          &FaturamentoAutomatico::cmdBuscarDadosPersistidos_Click);
    ligar(&botao("cmdMostrarRelatorio"), &QPushButton::clicked, "cmdMostrarRelatorio_Click",
          [this] { mostrarRelatorio(false); });
    ligar(&botao("cmdMostrarRelatorioPorCartao"), &QPushButton::clicked, "cmdMostrarRelatorioPorCartao_Click",
          [this] { mostrarRelatorio(true); });
}

void FaturamentoAutomatico::construirPaginas0e1()
{
    using T = TipoControle;
    // The names are the keys by which controle and botao find these controls later; renaming one
    // means changing those calls as well.
    construirControles({
        {"Lbl0", T::Label, QStringLiteral("Data"), -1, {120, 120, 1500, 255}},
        {"Dt_Faturamento", T::DTPicker, {}, 1, {120, 360, 1500, 315}},
        {"cmdMostrarRelatorioPorCartao", T::CommandButton, utf8("Agrupado p/cartão"), 16, {2440, 5400, 2200, 375},
         {}, 0, "PictureTab1"},
    });
}

bool FaturamentoAutomatico::Form_Load()
{
    if (!carregarMoldura())
        return false;
    // The date starts as today without the time of day. The screen opens whether or not this step
    // succeeds, since the result below does not depend on it.
    semPropagarFalha([&] { controle<DTPicker>("Dt_Faturamento")->setValue(Data::semHora(Relogio::atual().agora())); });
    return true;
}

QString FaturamentoAutomatico::cabecalho(int pagina) const
{
    // Pages 0 and 1 share one heading, laid over the columns of linhaDoCliente; the other pages
    // keep the base class's.
    if (pagina < 2)
        return utf8(" NOME DO CLIENTE             CÓDIGO  FATURA     VENCIMENTO CAR          VALOR   NF   PAG");
    return BillingWizard::cabecalho(pagina);
}

// ---- the search ----

void FaturamentoAutomatico::cmdBuscarDadosPersistidos_Click()
{
    // A date the picker does not accept ends the search here, before the connection is opened and
    // with the list as it was.
    if (!controle<DTPicker>("Dt_Faturamento")->dataAceita())
        return;
    ConexaoAberta conexao(sistema().ObVO(), rotulo("cmdBuscarDadosPersistidos_Click"));
    db::Recordset rs =
        ObBPFaturamento().CuponsAFaturaRs(empresa(), controle<DTPicker>("Dt_Faturamento")->Value());
    ListBox& clientes = lista(0);
    clientes.Clear();
    for (; !rs.Eof(); rs.MoveNext()) {
        // Customers whose total is zero or negative are left out, so each listed line has a
        // positive amount to bill.
        if (rs.valor(QStringLiteral("SomaDeVl_TotalLiquido")).paraCurrency() <= Currency())
            continue;
        const QString linha = linhaDoCliente(rs);
        clientes.AddItem(linha);
        // The data must follow the AddItem directly, because NewIndex() refers to the line added
        // last.
        clientes.setItemData(clientes.NewIndex(), dadosDoCliente(rs, linha));
        botao("cmdFaturar").setEnabled(true);
    }
    // The test counts the rows the query returned, not the lines that passed the amount check
    // above.
    if (rs.RecordCount() == 0) {
        CaixaMensagem::atual().mostrar(utf8("Não existe nenhum cupom fiscal para ser faturado até a data informada."),
                                       utf8("Não existe faturamento"), vbOKOnly, vbInformation);
        focar(*controle<QWidget>("Dt_Faturamento"));
    } else {
        focar(clientes);
        // The total belonged to a selection in the former list, which is gone.
        controle<TextBox>("Vl_TotalSelecionado")->setText(QString());
    }
    conexao.fechar();
}

// ---- the billing run ----

// Each chosen line billed by a call of its own, which commits or rolls
// back that customer alone; the range spans the receivables made.
void FaturamentoAutomatico::faturar()
{
    // One connection serves the whole run, so both ways out of this method close it.
    ConexaoAberta conexao(sistema().ObVO(), rotulo("cmdFaturar_Click"));
    // Zero stands for "no receivable yet" and lets the loop recognise the first one made.
    setCd_ContaAReceberInicial(0);
    setCd_ContaAReceberFinal(0);
    ListBox& clientes = lista(0);
    const QString legenda = QStringLiteral("Andamento do faturamento");
    Progresso andamento(legenda, QStringLiteral("Iniciando faturamento"), clientes.ListCount());
    for (int i = 0; i < clientes.ListCount(); ++i) {
        if (clientes.Selected(i)) {
            const QVariantMap linha = dadosDe(clientes, i);
            const QString nome = linha.value(QStringLiteral("nome")).toString();
            andamento.linha(legenda, QStringLiteral("Faturando cliente:") + nome);
            // The amount travels in the item data as a whole number of Currency units, so it comes
            // back exact, without passing through floating point.
            const int32_t conta = ObBPFaturamento().Faturar(
                linha.value(QStringLiteral("cliente")).toInt(), linha.value(QStringLiteral("fechamento")).toDateTime(),
                linha.value(QStringLiteral("vencimento")).toDateTime(),
                static_cast<uint8_t>(linha.value(QStringLiteral("envio")).toInt()),
                EditingContext::ObBOUsuario().ObVO().Cd_Funcionario(),
                Currency::deUnidades(linha.value(QStringLiteral("valor")).toLongLong()));
            // A positive result is the new receivable's number. If three lines return 501, 0 and
            // 503, and the user chooses to go on after the second, the range ends as 501 to 503.
            if (conta > 0) {
                if (Cd_ContaAReceberInicial() == 0)
                    setCd_ContaAReceberInicial(conta);
                setCd_ContaAReceberFinal(conta);
            } else if (!pergunta(utf8("Ocorreu um erro durante o faturamento do cliente:") + nome
                                     + QStringLiteral(". Deseja tentar faturar?"),
                                 "Continuar faturando?")) {
                // Answering no ends the run at once: the remaining lines are not tried and
                // cmdProximo0 is not enabled here. Answering yes moves on to the next line.
                conexao.fechar();
                return;
            }
        }
        // The step is reported for unselected lines too, since the progress was sized by the full
        // count; three lines give steps 1 and 2.
        if (i > 0)
            andamento.passo(utf8("Localizando próximo registro"), i);
    }
    botao("cmdProximo0").setEnabled(true);
    focar(botao("cmdProximo0"));
    conexao.fechar();
}

// ---- page 1 ----

void FaturamentoAutomatico::mostrarRelatorio(bool porCartao)
{
    RLFaturamento relatorio;
    relatorio.setObBOSistema(sistema());
    // Both reports take the same arguments, so only the member function is chosen and the call is
    // written once.
    const auto membro = porCartao ? &RLFaturamento::RelatorioCuponsACreditoFaturadoCartao
                                  : &RLFaturamento::RelatorioCuponsACreditoFaturado;
    (relatorio.*membro)(Cd_ContaAReceberInicial(), Cd_ContaAReceberFinal(), QStringLiteral("FATURAMENTO"), true);
}
