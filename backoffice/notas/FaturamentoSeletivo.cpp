/*
 * Bills coupons picked one by one for a single customer, all in one receivable. Typing a customer
 * code loads that customer into m_pessoa and empties the coupon list; the search fills the list,
 * and the run rebuilds coupon objects from the keys attached to the selected lines. The customer
 * billed is the one in m_pessoa, so the list and m_pessoa must always refer to the same code.
 * After the billing, a customer who buys through commitments may have them marked as concluded,
 * and the report then reads the receivable range the run left.
 */
#include "FaturamentoSeletivo.h"

#include "BOCliente.h"
#include "BOCupomFiscal.h"
#include "BOModuloTexto.h"
#include "BOPessoa.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "BPFaturamento.h"
#include "CaixaMensagem.h"
#include "ConexaoAberta.h"
#include "Currency.h"
#include "EditingContext.h"
#include "EditingErrors.h"
#include "Erro.h"
#include "EscolhaNaBuscaDaTela.h"
#include "FormatoBR.h"
#include "HandlerFailure.h"
#include "ListBox.h"
#include "RLFaturamento.h"
#include "ScreenControls.h"
#include "TextBox.h"
#include "TextoNumerico.h"
#include "VOCliente.h"
#include "VOCupomFiscal.h"
#include "VOPessoa.h"
#include "VOUsuario.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace {

const char* const Nome = "FaturamentoSeletivo";

QString utf8(const char* texto)
{
    return QString::fromUtf8(texto);
}

// The customer's column of that name: the coupon has some of the same
// names, and the customer's come after the coupon's.
Variant doCliente(db::Recordset& rs, const char* nome)
{
    // Walking from the last field backwards finds the customer's column first. With Cd_CarCob at
    // positions 4 and 20, for example, the value at 20 is returned. This relies on the query
    // selecting the customer's columns after the coupon's; the lookup by name below serves only
    // when no field matched.
    for (int i = rs.FieldCount() - 1; i >= 0; --i) {
        if (rs.Fields(i).Name().compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
            return rs.Fields(i).Value();
    }
    return rs.valor(QLatin1String(nome));
}

// The coupon's line, 77 characters.
QString linhaDoCupom(db::Recordset& rs)
{
    // The fixed fields take 3 + 6 + 8 + 8 + 8 + 12 + 2 = 47 characters and the eight separators
    // 24, leaving 6 of the 77 for carteira and pagamentoAbreviado. Those two and the invoice
    // delivery type are read through doCliente, because a plain lookup by name could give the
    // coupon's own column.
    const auto campo = [&rs](const char* nome) { return rs.valor(QLatin1String(nome)); };
    const auto fixo = &BillingWizard::fixo;
    const auto dia = [&](const char* nome) { return FormatoBR::data(campo(nome).paraData(), QStringLiteral("dd/mm/yy")); };
    const QString separador = QStringLiteral(" - ");
    return fixo(QString::number(campo("No_Impressora").paraLong()), 3, "0", 1) + separador
           + fixo(QString::number(campo("No_CupomFiscal").paraLong()), 6, "0", 1) + separador + dia("Dt_Emissao")
           + separador + dia("Dt_Fechamento") + separador + dia("Dt_Vencimento") + separador
           + BillingWizard::carteira(doCliente(rs, "Cd_CarCob")) + separador
           + fixo(FormatoBR::numero(campo("Vl_TotalLiquido").paraCurrency(), QStringLiteral("#,###,##0.00")), 12, " ", 1)
           + separador + fixo(doCliente(rs, "No_TipoEnvioNF").paraString(), 2, " ", 1) + separador
           + BillingWizard::pagamentoAbreviado(doCliente(rs, "No_TipoPagamento").paraLong());
}

// The keys and amount a coupon line was built from, carried with it.
QVariantMap dadosDoCupom(const db::Recordset& rs)
{
    // Printer, coupon number and issue date identify the coupon together with the company, which
    // cupomDaLinha adds. The key names must match the ones read there.
    return BillingWizard::dadosDaLinha({{"impressora", rs.valor(QStringLiteral("No_Impressora")).paraLong()},
                                        {"cupom", rs.valor(QStringLiteral("No_CupomFiscal")).paraLong()},
                                        {"emissao", rs.valor(QStringLiteral("Dt_Emissao")).paraData()}},
                                       rs.valor(QStringLiteral("Vl_TotalLiquido")).paraCurrency());
}

// Fills in only the identifying fields and reads nothing from the database, so the other fields of
// the result are not the stored coupon's. The printer number is narrowed to eight bits and has to
// fit in 0 to 255.
std::shared_ptr<BOCupomFiscal> cupomDaLinha(const QVariantMap& chave, BOSistema& sistema, int32_t empresa)
{
    auto cupom = std::make_shared<BOCupomFiscal>();
    cupom->setObBOSistema(&sistema);
    VOCupomFiscal& vo = cupom->ObVO();
    vo.Cd_PessoaUsuaria = empresa;
    vo.No_Impressora = static_cast<uint8_t>(chave.value(QStringLiteral("impressora")).toInt());
    vo.No_CupomFiscal = chave.value(QStringLiteral("cupom")).toInt();
    vo.setDt_Emissao(chave.value(QStringLiteral("emissao")).toDateTime());
    return cupom;
}

}  // namespace

FaturamentoSeletivo::FaturamentoSeletivo(QWidget* pai)
    : BillingWizard(Nome, QStringLiteral("Faturamento Seletivo"), {9360, "Se&lecione Cupons para", "Mo&strar Relatório", 5640},
                    pai),
      m_pessoa(std::make_unique<BOPessoa>())
{
    construirPagina0();
    construirControles({{"ShapeFoco", TipoControle::ShapeFoco}});
    ligarEventos();
}

// Defined here, where BOPessoa.h is included, because the unique_ptr in m_pessoa needs the
// complete type to delete it.
FaturamentoSeletivo::~FaturamentoSeletivo() = default;

void FaturamentoSeletivo::construirPagina0()
{
    using T = TipoControle;
    construirControles({
        {"Lbl0", T::Label, QStringLiteral("Cliente"), -1, {120, 120, 900, 255}},
        {"Cd_Pessoa", T::TextBox, {}, 1, {120, 360, 900, 315}, {}, 6},
        {"Nm_Pessoa", T::TextBox, {}, 50, {1080, 360, 4500, 315}, QStringLiteral("Relacionamento")},
    });
    // The name only displays what Cd_Pessoa_Change found, so it cannot be typed into and the Tab
    // key passes over it.
    ScreenControls::setLocked(controle<QWidget>("Nm_Pessoa"), true);
    ScreenControls::setTabStop(controle<QWidget>("Nm_Pessoa"), false);
}

void FaturamentoSeletivo::ligarEventos()
{
    // textChanged also fires when code sets the text, so buscarPessoa gets the name and the list
    // refreshed without calling the handler itself.
    ligar(&texto("Cd_Pessoa"), &QLineEdit::textChanged, "Cd_Pessoa_Change", &FaturamentoSeletivo::Cd_Pessoa_Change);
    ligarBuscaPelaInterrogacao(&texto("Cd_Pessoa"), [this](QWidget&) { buscarPessoa(); });
    ligar(&botao("cmdBuscarDadosPersistidos"), &QPushButton::clicked, "cmdBuscarDadosPersistidos_Click",
          &FaturamentoSeletivo::cmdBuscarDadosPersistidos_Click);
    ligar(&botao("cmdMostrarRelatorio"), &QPushButton::clicked, "cmdMostrarRelatorio_Click",
          &FaturamentoSeletivo::cmdMostrarRelatorio_Click);
}

bool FaturamentoSeletivo::Form_Load()
{
    // m_pessoa needs the system object before its first query, which a change of the code field
    // can set off.
    semPropagarFalha([&] { m_pessoa->setObBOSistema(&sistema()); });
    return carregarMoldura();
}

QString FaturamentoSeletivo::cabecalho(int pagina) const
{
    if (pagina < 2)
        return utf8("IMP - CUPOM  - EMISSÃO  - FATURA     VENCIMENTO CAR          VALOR   NF   PAG");
    return BillingWizard::cabecalho(pagina);
}

// ---- the customer ----

void FaturamentoSeletivo::Cd_Pessoa_Change()
{
    // Runs at each change of the text, so half-typed codes that match nobody are ordinary here:
    // any failure just blanks the name instead of reaching the user.
    try {
        ConexaoAberta conexao(sistema().ObVO(), rotulo("Cd_Pessoa_Change"));
        m_pessoa->ObVO().Cd_Pessoa = static_cast<int32_t>(std::nearbyint(TextoNumerico::numeroInicial(texto("Cd_Pessoa").Text())));
        m_pessoa->Consultar(true);
        texto("Nm_Pessoa").setText(m_pessoa->ObVO().Nm_Pessoa);
        conexao.fechar();
    } catch (...) {
        texto("Nm_Pessoa").setText(QString());
    }
    // Outside the try, so it happens whether or not the customer was found. Coupons left from the
    // former code would otherwise be billed to the customer now in m_pessoa.
    lista(0).Clear();
}

void FaturamentoSeletivo::buscarPessoa()
{
    TextBox& campo = texto("Cd_Pessoa");
    // Emptying the field first also clears the name and the list through Cd_Pessoa_Change, so a
    // search that ends without a choice leaves no old customer behind.
    campo.setText(QString());
    HandlerFailure::guardar(
        Nome, "Cd_Pessoa_KeyPress",
        [&] {
            // Focus moves on only when something was chosen; otherwise it stays where the user can
            // type a code.
            campo.setText(escolhaNaBuscaDaTela(*this, QStringLiteral("Pessoa"), QString()).value(0));
            if (!campo.Text().isEmpty())
                focusNextPrevChild(true);
        },
        {false, true});
}

// ---- listing and total ----

void FaturamentoSeletivo::cmdBuscarDadosPersistidos_Click()
{
    bool inteiro = false;
    // Stricter than the change handler: the whole text must be a number, so an empty field or
    // "12a" is refused here, before the connection is opened or the list touched.
    const int32_t cliente = texto("Cd_Pessoa").Text().trimmed().toInt(&inteiro);
    if (!inteiro)
        throw Erro(ErroEdicao::TipoIncompativel, utf8("O código do cliente deve ser um número: digite apenas algarismos."));
    ConexaoAberta conexao(sistema().ObVO(), rotulo("cmdBuscarDadosPersistidos_Click"));
    db::Recordset rs = ObBPFaturamento().CuponsAFaturaSeletivoRs(empresa(), cliente);
    // The rows are read below with the connection already closed, so the recordset has to hold
    // them by itself.
    conexao.fechar();
    ListBox& cupons = lista(0);
    cupons.Clear();
    for (; !rs.Eof(); rs.MoveNext()) {
        // Coupons with a zero or negative net total are not offered for billing.
        if (rs.valor(QStringLiteral("Vl_TotalLiquido")).paraCurrency() <= Currency())
            continue;
        cupons.AddItem(linhaDoCupom(rs));
        // Attached right after AddItem, while NewIndex() still points at this coupon's line;
        // faturar identifies the coupon by this data alone.
        cupons.setItemData(cupons.NewIndex(), dadosDoCupom(rs));
        botao("cmdFaturar").setEnabled(true);
    }
    // Judged by the rows returned, including those the loop passed over.
    if (rs.RecordCount() == 0) {
        CaixaMensagem::atual().mostrar(utf8("Não existe nenhum cupom fiscal para ser faturado."),
                                       utf8("Não existe faturamento"), vbOKOnly, vbInformation);
        focar(texto("Cd_Pessoa"));
    } else {
        focar(cupons);
    }
}

// ---- the billing run ----

// Nothing chosen would make a receivable of nothing.
bool FaturamentoSeletivo::podeFaturar()
{
    if (lista(0).SelCount() > 0)
        return true;
    CaixaMensagem::atual().mostrar(utf8("Não foi selecionado cupom fiscal para faturamento."),
                                   utf8("Não foi selecionado faturamento"), vbOKOnly, vbExclamation);
    return false;
}

// Steps 3 to 11 of a run: the chosen coupons, the process's one
// transaction, the range it leaves and the customer's commitments.
void FaturamentoSeletivo::faturar()
{
    setCd_ContaAReceberInicial(0);
    ListBox& cupons = lista(0);
    std::vector<std::shared_ptr<BOCupomFiscal>> escolhidos;
    {
        // The block ends the progress display before the billing call starts. Nothing is written
        // to the database in it; it only collects the selected coupons.
        Progresso andamento(QStringLiteral("Andamento faturamento"), QStringLiteral("Iniciando faturamento"),
                            cupons.ListCount());
        for (int i = 0; i < cupons.ListCount(); ++i) {
            if (i > 0)
                andamento.passo(QStringLiteral("Verificando cupons selecionados"), i);
            if (cupons.Selected(i))
                escolhidos.push_back(cupomDaLinha(dadosDe(cupons, i), sistema(), empresa()));
        }
    }
    int32_t conta = 0;
    {
        // The connection lives in its own block, so it is not held open while the question below
        // waits for an answer.
        ConexaoAberta conexao(sistema().ObVO(), rotulo("cmdFaturar_Click"));
        conta = ObBPFaturamento().FaturamentoSeletivo(m_pessoa->ObVO().Cd_Pessoa, escolhidos,
                                                      EditingContext::ObBOUsuario().ObVO().Cd_Funcionario());
        conexao.fechar();
    }
    // A zero means that no receivable was made. Answering no returns before the range, the
    // commitments and cmdProximo0 are touched.
    if (conta == 0
        && !pergunta(utf8("Ocorreu um erro durante o faturamento do cliente:") + texto("Nm_Pessoa").Text()
                         + QStringLiteral(". Deseja tentar faturar?"),
                     "Continuar faturando?"))
        return;
    // One call makes one receivable for all the chosen coupons, so both ends get the same number:
    // a result of 812 gives the range 812 to 812.
    if (Cd_ContaAReceberInicial() == 0)
        setCd_ContaAReceberInicial(conta);
    setCd_ContaAReceberFinal(conta);
    concluirEmpenhos();
    botao("cmdProximo0").setEnabled(true);
    focar(botao("cmdProximo0"));
}

void FaturamentoSeletivo::concluirEmpenhos()
{
    // Looks the customer up afresh, since m_pessoa holds the person and the sales restriction
    // belongs to the customer record. The commitments change only if that restriction is
    // AtravesDeEmpenho and the user agrees. This comes after the billing call has returned, so
    // declining leaves the receivable as it is.
    BOCliente cliente;
    cliente.setObBOSistema(&sistema());
    cliente.ObVO().Cd_PessoaUsuaria = empresa();
    cliente.ObVO().setCd_Cliente(m_pessoa->ObVO().Cd_Pessoa);
    {
        ConexaoAberta conexao(sistema().ObVO(), rotulo("cmdFaturar_Click"));
        cliente.Consultar(false, true);
        conexao.fechar();
    }
    if (cliente.ObVO().No_RestricaoDeVenda != AtravesDeEmpenho)
        return;
    if (!pergunta(utf8("Você acabou de faturar as vendas de um cliente com permissão de venda através de empenho, "
                       "gostaria de alterar a situação dos empenhos pendentes deste cliente para 'CONCLUÍDO'?"),
                  "Confirma conclusão dos empenhos deste cliente?"))
        return;
    // A second connection, opened only once the user has agreed; the lookup's was closed before
    // the question. It carries the label of cmdFaturar_Click because this is still part of that
    // click's run.
    ConexaoAberta conexao(sistema().ObVO(), rotulo("cmdFaturar_Click"));
    cliente.AlterarEmpenhosParaConcluido();
    conexao.fechar();
}

// ---- page 1 ----

void FaturamentoSeletivo::cmdMostrarRelatorio_Click()
{
    RLFaturamento relatorio;
    relatorio.setObBOSistema(sistema());
    // Takes the range from the last run, which for this screen holds a single receivable.
    relatorio.RelatorioCuponsACreditoFaturado(Cd_ContaAReceberInicial(), Cd_ContaAReceberFinal(),
                                              QStringLiteral("FATURAMENTO"), true);
}

TextBox& FaturamentoSeletivo::texto(const char* nome) const
{
    // The result is dereferenced without a check, so the name must be that of a TextBox already
    // built.
    return *controle<TextBox>(nome);
}
