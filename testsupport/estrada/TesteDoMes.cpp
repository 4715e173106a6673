#include "TesteDoMes.h"

#include "Data.h"
#include "DialetoSql.h"
#include "Enumeracoes.h"
#include "EsperaComPrazo.h"
#include "EstacaoDemo.h"
#include "FormatoBR.h"

#include <QElapsedTimer>

namespace teste {

TesteDoMes::TesteDoMes(const QString& executavelZAV, const QString& ecfsim, const QString& executavelVarnelo,
                       const QString& cbc04sim, const QString& executavelHidrax, const QString& cartaosim)
    : TesteDasComprasDaRetaguarda(executavelZAV, ecfsim, executavelVarnelo)
    , caixa(cbc04sim)
    , hidrax(executavelHidrax)
    , cartao(cartaosim, estacao.raizDrive())
{
}

// Limits that hold a month of the customers' daily sales. Made on first
// use: the credit road's names are statics of another file.
const QList<TesteDoMes::ClienteDoMes>& TesteDoMes::clientesDoMes()
{
    static const QList<ClienteDoMes> clientes = {
        {NomeDoCliente, QStringLiteral("52998224725"), Placa, QStringLiteral("2500,00")},
        {QStringLiteral("JOAO PRAZO"), QStringLiteral("11144477735"), QStringLiteral("DEF5678"),
         QStringLiteral("2500,00")},
    };
    return clientes;
}

QList<TesteDoMes::DiaDoMes> TesteDoMes::diasDoMes()
{
    const Bico antes{QStringLiteral("05"), 2};  // the first fuel
    const Bico depois{QStringLiteral("05"), 2, QStringLiteral("64,99")};
    const Bico segundo{QStringLiteral("C5"), 5};  // the second
    QList<DiaDoMes> dias;
    for (int i = 0; i < DiasDoMes; ++i) {
        const Bico& primeiro = i < DiaDoPreco ? antes : depois;
        dias << DiaDoMes{{primeiro, segundo}, {segundo}, {{primeiro, 0}, {segundo, 1}}};
    }
    dias[0].cadastros = true;
    // 400 l of the first fuel, past what the first customer has left.
    dias[DiaDoLimite].alemDoLimite = Bico{QStringLiteral("45"), 3, QStringLiteral("2.399,60"), 40000};
    dias[DiaDoPreco].precoNovo = QStringLiteral("6,499");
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
    GerenciadorDeCartaoEmProcesso::instalar(estacao);
    ASSERT_TRUE(cartao.iniciar(estacao.ambiente()));
    QElapsedTimer relogio;
    for (const int i : dias) {
        SCOPED_TRACE(primeiroDiaDoMes().addDays(i).toString(Qt::ISODate).toStdString());
        relogio.start();
        ASSERT_NO_FATAL_FAILURE(venderDia(i, tabela.at(i)));
        ASSERT_NO_FATAL_FAILURE(fecharDiaNaRetaguarda());
        duracoes << relogio.elapsed();
    }
}

void TesteDoMes::venderDia(int indice, const DiaDoMes& dia)
{
    const qint64 adiantamento = QDate::currentDate().daysTo(primeiroDiaDoMes().addDays(indice)) * UmDia;
    // The till reads the company's credit settings when it starts.
    if (dia.cadastros)
        prepararCredito();
    ASSERT_NO_FATAL_FAILURE(abrirODia(caixa, hidrax, adiantamento, indice == 0));
    if (dia.cadastros) {
        ASSERT_NO_FATAL_FAILURE(cadastrarClientesDoMes());
    }
    if (!dia.precoNovo.isEmpty()) {
        ASSERT_NO_FATAL_FAILURE(mudarPrecoNaRetaguarda(dia.precoNovo));
    }
    for (const Bico& bico : dia.emDinheiro)
        ASSERT_NO_FATAL_FAILURE(venderNoBico(caixa, bico.endereco, bico.bomba, bico.total));
    for (const Bico& bico : dia.noCartao)
        ASSERT_NO_FATAL_FAILURE(venderNoCartao(bico));
    for (qsizetype i = 0; i < dia.aCredito.size(); ++i)
        ASSERT_NO_FATAL_FAILURE(venderACreditoNoDia(dia.aCredito.at(i), i == 0 ? dia.alemDoLimite : Bico{}));
    reduzirPeloMenuFiscal();
    ASSERT_FALSE(HasFatalFailure());
    sairDoZAV();
}

void TesteDoMes::fecharDiaNaRetaguarda()
{
    ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
    ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
    // Each staff member with a shift on the day: the cashier's, and the attendant's that holds the nozzles.
    const QStringList funcionarios = estacao.coluna(
        QStringLiteral("SELECT DISTINCT Cd_Funcionario FROM Caixa WHERE Cd_PessoaUsuaria = %1 AND Dt_Abertura = %2 "
                       "AND Cd_Situacao <> %3 ORDER BY Cd_Funcionario")
            .arg(EstacaoDemo::Empresa)
            .arg(DialetoSql::date(Data::civil(diaVendido())))
            .arg(Cd_SituacaoConferido));
    for (const QString& funcionario : funcionarios)
        ASSERT_NO_FATAL_FAILURE(fecharEConferirCaixa(funcionario.toInt()));
    ASSERT_NO_FATAL_FAILURE(conciliarTanques());
    ASSERT_NO_FATAL_FAILURE(verificarDia());
    ASSERT_NO_FATAL_FAILURE(gerarLivro());
    ASSERT_NO_FATAL_FAILURE(fecharDia());
    EXPECT_EQ(texto(divergenciasDoDiaVendido()), "");
    sairDaRetaguarda();
}

void TesteDoMes::cadastrarClientesDoMes()
{
    ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
    ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
    const int32_t condicao = cadastrarCondicaoDePagamento(30);
    ASSERT_NE(condicao, 0);
    for (const ClienteDoMes& c : clientesDoMes()) {
        // A second inclusion on the same customer screen never got its first
        // field enabled here: each on a Varnelo of its own.
        if (!clientes.isEmpty()) {
            sairDaRetaguarda();
            ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
            ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
        }
        const int32_t codigo = cadastrarClienteACredito(c.limite, condicao, c.nome, c.cpf);
        ASSERT_NE(codigo, 0) << c.nome.toStdString();
        clientes << codigo;
    }
    sairDaRetaguarda();
}

void TesteDoMes::mudarPrecoNaRetaguarda(const QString& preco)
{
    ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
    ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
    ASSERT_NO_FATAL_FAILURE(abrirCadastro(retaguarda, QStringLiteral("mnuCadProdutoServico"), QStringLiteral("Produto")));
    ASSERT_NO_FATAL_FAILURE(mudarPreco(preco));
    const int milesimos = QString(preco).remove(u',').toInt();
    ASSERT_TRUE(esperarAte([&] { return precoNaCaixa(caixa, milesimos); }, Prazo)) << precosNaCaixa(caixa);
    sairDaRetaguarda();
}

void TesteDoMes::venderNoCartao(const Bico& bico)
{
    const qsizetype pedidos = cartao.pedidosTEF().size();
    ASSERT_NO_FATAL_FAILURE(venderItemNoBico(caixa, bico.endereco, bico.bomba, bico.total));
    ASSERT_NO_FATAL_FAILURE(receber(GerenciadorDeCartaoEmProcesso::TipoTEF, bico.total));
    // The card's request and its confirmation, nothing left in the manager's folder.
    ASSERT_TRUE(esperarAte([&] {
        return impressoraEBancoConcordam() && cartao.pedidosTEF().size() == pedidos + 2 && !cartao.respostaNaPasta();
    }, Prazo)) << divergencias() << texto(cartao.pedidosTEF()) << texto(dialogosSemResposta()) << logDeErros();
}

void TesteDoMes::venderACreditoNoDia(const ACredito& venda, const Bico& alemDoLimite)
{
    ASSERT_LT(venda.cliente, clientes.size()) << "the credit customers are registered on the month's first day";
    const ClienteDoMes& c = clientesDoMes().at(venda.cliente);
    const int32_t cliente = clientes.at(venda.cliente);
    const Bico& b = venda.bico;
    if (alemDoLimite.endereco.isEmpty()) {
        ASSERT_NO_FATAL_FAILURE(venderACredito(caixa, b.endereco, b.bomba, cliente, b.centilitros, b.total, c.placa, c.nome));
        return;
    }
    ASSERT_NO_FATAL_FAILURE(abastecerNoBico(caixa, b.endereco, b.centilitros));
    ASSERT_NO_FATAL_FAILURE(abrirCupomACredito(cliente, c.placa, c.nome));
    ASSERT_NO_FATAL_FAILURE(venderItemDaBomba(b.bomba, 1, b.total));
    ASSERT_NO_FATAL_FAILURE(abastecerNoBico(caixa, alemDoLimite.endereco, alemDoLimite.centilitros));
    const Currency comprado = estacao
                                  .ler(QStringLiteral("SELECT SUM(I.Qt_Unidade * I.Vl_UnitVenda) FROM ItemCupomFiscal I "
                                                      "INNER JOIN CupomFiscal C ON C.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria "
                                                      "AND C.No_Impressora = I.No_Impressora AND C.No_CupomFiscal = "
                                                      "I.No_CupomFiscal AND C.Dt_Emissao = I.Dt_Emissao WHERE "
                                                      "C.Cd_Cliente = %1 AND C.Ic_Excluido = 0 AND I.Ic_Excluido = 0")
                                               .arg(cliente))
                                  .paraCurrency();
    const Currency disponivel = Currency::deTextoSql(QString(c.limite).remove(u'.').replace(u',', u'.')) - comprado;
    const QString recusa = recusarPeloLimite(alemDoLimite.bomba, alemDoLimite.total, 1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(recusa.toStdString(), ("Limite de credito insuficiente, valor disponivel "
                                     + FormatoBR::numero(disponivel, QStringLiteral("###,###,##0.00")))
                                        .toStdString());
    ASSERT_NO_FATAL_FAILURE(concluirCupomACredito());
    // The customer pays the refused dispensing in cash, with notes the till gives change for.
    abrirCupom();
    ASSERT_TRUE(esperarAte([&] { return cupomAbertoGravado(); }, Prazo)) << divergencias();
    ASSERT_NO_FATAL_FAILURE(venderItemDaBomba(alemDoLimite.bomba, 1, alemDoLimite.total));
    pagarEmDinheiro(QStringLiteral("2400,00"));
}

}  // namespace teste
