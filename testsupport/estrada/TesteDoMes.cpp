#include "TesteDoMes.h"

#include "Data.h"
#include "DialetoSql.h"
#include "Enumeracoes.h"
#include "EstacaoDemo.h"
#include "EsperaComPrazo.h"
#include "FormatoBR.h"

#include <QElapsedTimer>

namespace teste {

TesteDoMes::TesteDoMes(const QString& executavelZAV, const QString& ecfsim, const QString& executavelVarnelo,
                       const QString& cbc04sim, const QString& executavelHidrax)
    : TesteDasComprasDaRetaguarda(executavelZAV, ecfsim, executavelVarnelo)
    , caixa(cbc04sim)
    , hidrax(executavelHidrax)
{
}

bool TesteDoMes::DiaDoMes::soEmDinheiro() const
{
    return repetido || (aCredito.isEmpty() && !clienteNovo && compras.isEmpty() && faturamento == Faturamento::Nenhum);
}

QList<TesteDoMes::DiaDoMes> TesteDoMes::diasDoMes()
{
    const Bico primeiro{QStringLiteral("05"), 2};  // the first fuel
    const Bico segundo{QStringLiteral("C5"), 5};   // the second
    DiaDoMes emDinheiro;
    emDinheiro.emDinheiro = {primeiro, segundo};
    QList<DiaDoMes> dias(DiasDoMes, emDinheiro);
    dias[0].clienteNovo = true;
    dias[0].aCredito = {primeiro};
    dias[1].aCredito = {segundo};
    // Each tank holds 15.000 l: the second purchase goes to the second fuel's.
    dias[7].compras = {{QStringLiteral("8108"), combustivelComprado()}};
    dias[14].faturamento = Faturamento::Seletivo;
    dias[21].compras = {{QStringLiteral("8122"), {EstacaoDemo::SegundoCombustivel, TanqueDoCombustivel + 1,
                                                  LitrosComprados, PrecoDeCompra, TotalDaCompra}}};
    dias[21].aCredito = {primeiro};
    dias[21].repetido = true;
    // Sold on the last day, billed by the automatic run once it is closed.
    dias[DiasDoMes - 1].aCredito = {segundo};
    dias[DiasDoMes - 1].faturamento = Faturamento::Automatico;
    return dias;
}

QDate TesteDoMes::primeiroDiaDoMes()
{
    const QDate hoje = QDate::currentDate();
    QDate primeiro(hoje.year(), hoje.month(), 1);
    do
        primeiro = primeiro.addMonths(1);
    while (primeiro.daysInMonth() < DiasDoMes);
    return primeiro;
}

void TesteDoMes::venderEFecharOsDias(const QList<int>& dias)
{
    const QList<DiaDoMes> tabela = diasDoMes();
    QElapsedTimer relogio;
    for (const int i : dias) {
        SCOPED_TRACE(primeiroDiaDoMes().addDays(i).toString(Qt::ISODate).toStdString());
        relogio.start();
        ASSERT_NO_FATAL_FAILURE(venderDia(i, tabela.at(i)));
        ASSERT_NO_FATAL_FAILURE(fecharDiaNaRetaguarda(tabela.at(i)));
        duracoes << relogio.elapsed();
    }
}

void TesteDoMes::venderDia(int indice, const DiaDoMes& dia)
{
    const qint64 adiantamento = QDate::currentDate().daysTo(primeiroDiaDoMes().addDays(indice)) * UmDia;
    // The till reads the company's credit settings when it starts.
    if (dia.clienteNovo)
        prepararCredito();
    ASSERT_NO_FATAL_FAILURE(abrirODia(caixa, hidrax, adiantamento, indice == 0));
    if (dia.clienteNovo) {
        ASSERT_NO_FATAL_FAILURE(cadastrarClienteDoMes());
    }
    for (const Bico& bico : dia.emDinheiro)
        ASSERT_NO_FATAL_FAILURE(venderNoBico(caixa, bico.endereco, bico.bomba));
    for (const Bico& bico : dia.aCredito)
        ASSERT_NO_FATAL_FAILURE(
            venderACredito(caixa, bico.endereco, bico.bomba, clienteDoMes, Litros * 100, TotalDoAbastecimento));
    reduzirPeloMenuFiscal();
    ASSERT_FALSE(HasFatalFailure());
    sairDoZAV();
}

void TesteDoMes::cadastrarClienteDoMes()
{
    ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
    ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
    const int32_t condicao = cadastrarCondicaoDePagamento(30);
    ASSERT_NE(condicao, 0);
    clienteDoMes = cadastrarClienteACredito(QStringLiteral("500,00"), condicao);
    ASSERT_NE(clienteDoMes, 0);
    sairDaRetaguarda();
}

void TesteDoMes::comprarNoDia(const Compra& compra)
{
    if (fornecedorDoMes.isEmpty())
        fornecedorDoMes = cadastrarFornecedor();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(fornecedorDoMes.isEmpty()) << "the supplier stored";
    numeroDaNota = compra.nota;
    ASSERT_NO_FATAL_FAILURE(digitarCompra(fornecedorDoMes, diaVendido(), {compra.item}));
    ASSERT_EQ(concluirCompra().toStdString(), "Registro incluído com sucesso!");
}

void TesteDoMes::faturarNoDia(Faturamento faturamento)
{
    ASSERT_NE(cuponsPendentes(clienteDoMes), 0) << "coupons to bill";
    if (faturamento == Faturamento::Seletivo) {
        ASSERT_NO_FATAL_FAILURE(faturarSeletivamente(retaguarda, clienteDoMes));
    } else {
        const QString pendentes = QStringLiteral("FROM CupomFiscal WHERE Cd_PessoaUsuaria = %1 AND Cd_Cliente = %2 AND "
                                                 "(Cd_ContaAReceber IS NULL OR Cd_ContaAReceber = 0)")
                                      .arg(EstacaoDemo::Empresa)
                                      .arg(clienteDoMes);
        const QDate fechamento = estacao.ler(QStringLiteral("SELECT MAX(Dt_Fechamento) ") + pendentes).paraData().date();
        const QString total = FormatoBR::numero(estacao.ler(QStringLiteral("SELECT SUM(Vl_TotalLiquido) ") + pendentes)
                                                    .paraCurrency(),
                                                QStringLiteral("###,###,##0.00"));
        // One line per closing date of the customer: each chosen, the last one's total the sum.
        const qint64 linhas = estacao.ler(QStringLiteral("SELECT COUNT(DISTINCT Dt_Fechamento) ") + pendentes).paraLong();
        ASSERT_NO_FATAL_FAILURE(abrirFaturamentoAutomatico(retaguarda));
        ASSERT_NO_FATAL_FAILURE(buscarClientesAte(retaguarda, fechamento));
        for (qint64 i = 1; i < linhas; ++i) {
            ASSERT_NO_FATAL_FAILURE(teclarNoFoco(retaguarda, QStringLiteral("Space")));
            ASSERT_NO_FATAL_FAILURE(teclarNoFoco(retaguarda, QStringLiteral("Ctrl+Down")));
        }
        ASSERT_NO_FATAL_FAILURE(escolherPrimeiroCliente(retaguarda, total));
        ASSERT_NO_FATAL_FAILURE(pedirFaturamento(retaguarda));
    }
    EXPECT_TRUE(esperarAte([&] { return cuponsPendentes(clienteDoMes) == 0; }, PrazoDoDia))
        << texto(retaguarda.dialogosSemResposta()) << logDeErros();
}

void TesteDoMes::fecharDiaNaRetaguarda(const DiaDoMes& dia)
{
    ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
    ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
    for (const Compra& compra : dia.compras)
        ASSERT_NO_FATAL_FAILURE(comprarNoDia(compra));
    // Each staff member with a shift on the day: the cashier's, and the attendant's that holds the nozzles.
    const QStringList funcionarios = estacao.coluna(
        QStringLiteral("SELECT DISTINCT Cd_Funcionario FROM Caixa WHERE Cd_PessoaUsuaria = %1 AND Dt_Abertura = %2 "
                       "AND Cd_Situacao <> %3 ORDER BY Cd_Funcionario")
            .arg(EstacaoDemo::Empresa)
            .arg(DialetoSql::date(Data::civil(diaVendido())))
            .arg(Cd_SituacaoConferido));
    for (const QString& funcionario : funcionarios)
        ASSERT_NO_FATAL_FAILURE(fecharEConferirCaixa(funcionario.toInt()));
    QHash<int, int> recebidos;
    for (const Compra& compra : dia.compras)
        recebidos[compra.item.tanque] += compra.item.litros;
    ASSERT_NO_FATAL_FAILURE(conciliarTanquesComEntradas(recebidos));
    ASSERT_NO_FATAL_FAILURE(verificarDia());
    ASSERT_NO_FATAL_FAILURE(gerarLivro());
    ASSERT_NO_FATAL_FAILURE(fecharDia());
    EXPECT_EQ(texto(divergenciasDoDiaVendido()), "");
    if (dia.faturamento != Faturamento::Nenhum) {
        ASSERT_NO_FATAL_FAILURE(faturarNoDia(dia.faturamento));
    }
    sairDaRetaguarda();
}

}  // namespace teste
