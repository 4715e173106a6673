#include "BPAtualizarBancoDeDados.h"
#include "BancoDeTeste.h"
#include "CaminhosDaConstrucao.h"
#include "ConferenciaDoMes.h"
#include "Data.h"
#include "DialetoSql.h"
#include "EsperaComPrazo.h"
#include "EstacaoAntiga.h"
#include "EstacaoDeTeste.h"
#include "EstacaoDemo.h"
#include "Erro.h"
#include "RetratoDosLivros.h"
#include "TesteDoMes.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>
#include <cmath>
#include <iostream>
#include <map>

namespace {

// The first fuel's prices on the live coupon items of those days.
QString precosDoCombustivel(teste::EstacaoDaEstrada& estacao, const QDate& de, const QDate& ate)
{
    QStringList precos;
    for (const QList<Variant>& p :
         estacao.linhas(QStringLiteral("SELECT DISTINCT Vl_UnitVenda FROM ItemCupomFiscal WHERE Cd_Produto = %1 AND "
                                       "Ic_Excluido = 0 AND Dt_Emissao >= %2 AND Dt_Emissao < %3 ORDER BY Vl_UnitVenda")
                            .arg(EstacaoDemo::Combustivel)
                            .arg(DialetoSql::date(Data::civil(de)), DialetoSql::date(Data::civil(ate)))))
        precos << QString::number(p.at(0).paraDouble(), 'f', 3);
    return precos.join(u' ');
}

// The smoke run's days of the table: the first (the customers registered),
// the limit's, the price's and the month's last; VEXO_MES_INTEIRO=1 runs
// the whole month.
class MesDaEstacao : public teste::TesteDoMes {
protected:
    MesDaEstacao()
        : TesteDoMes(teste::programaConstruido(u"ZAV"), teste::programaConstruido(u"ecfsim"), teste::programaConstruido(u"Varnelo"), teste::programaConstruido(u"cbc04sim"),
                     teste::programaConstruido(u"Hidrax"), teste::programaConstruido(u"cartaosim"))
    {
    }

    static bool mesInteiro() { return qEnvironmentVariableIntValue("VEXO_MES_INTEIRO") == 1; }
    // The smoke run's days of the table: each day with more than the daily
    // sales that is no repeat, and the month's last; VEXO_MES_INTEIRO=1
    // runs the whole month.
    static QList<int> diasDoTeste()
    {
        const QList<DiaDoMes> tabela = diasDoMes();
        QList<int> dias;
        for (int i = 0; i < DiasDoMes; ++i)
            if (mesInteiro() || !tabela.at(i).soVendasDoDia() || i == DiasDoMes - 1)
                dias << i;
        return dias;
    }

    // The receivables the run's days make for the customer at that index:
    // one per selective billing (the first customer's), and one per credit
    // sale day (a fixed term closes each coupon on its day) at the automatic one.
    static qint64 contasDoMes(const QList<int>& dias, int cliente)
    {
        const QList<DiaDoMes> tabela = diasDoMes();
        qint64 contas = 0;
        QSet<int> diasAFaturar;
        for (const int i : dias) {
            for (const ACredito& venda : tabela.at(i).aCredito)
                if (venda.cliente == cliente)
                    diasAFaturar.insert(i);
            const Faturamento f = tabela.at(i).faturamento;
            if (diasAFaturar.isEmpty() || f == Faturamento::Nenhum || (f == Faturamento::Seletivo && cliente != 0))
                continue;
            contas += f == Faturamento::Seletivo ? 1 : diasAFaturar.size();
            diasAFaturar.clear();
        }
        return contas;
    }

    // The shop product registered on the first day, sold by code on each
    // sold day's first cash coupon beside its dispensing: those items in the
    // database, its month in one 60R (the units and their value) and its 75
    // as typed.
    void conferirProdutoDaLoja(const QList<teste::RegistroFiscalLido>& registros, const QList<int>& dias)
    {
        const ProdutoDoMes& p = produtoDoMes();
        ASSERT_NE(produtoDaLoja, 0);
        const QString codigo = QString::number(produtoDaLoja);
        const qint64 vendidos = dias.size();
        EXPECT_EQ(estacao
                      .ler(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal I INNER JOIN CupomFiscal C ON "
                                          "C.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND C.No_Impressora = I.No_Impressora "
                                          "AND C.No_CupomFiscal = I.No_CupomFiscal AND C.Dt_Emissao = I.Dt_Emissao WHERE "
                                          "I.Cd_Produto = %1 AND I.Ic_Excluido = 0 AND C.Ic_Excluido = 0 AND I.Qt_Unidade "
                                          "= %2 AND EXISTS (SELECT 1 FROM ItemCupomFiscal F WHERE F.Cd_PessoaUsuaria = "
                                          "I.Cd_PessoaUsuaria AND F.No_Impressora = I.No_Impressora AND F.No_CupomFiscal "
                                          "= I.No_CupomFiscal AND F.Dt_Emissao = I.Dt_Emissao AND F.Cd_Produto IN (%3, %4))")
                               .arg(codigo)
                               .arg(p.unidades)
                               .arg(EstacaoDemo::Combustivel)
                               .arg(EstacaoDemo::SegundoCombustivel))
                      .paraLong(),
                  vendidos)
            << "one item a day beside a dispensing";
        const int64_t centavos = QString(p.total).remove(u',').toLongLong();
        QStringList resumos;
        for (const teste::RegistroFiscalLido& r : doTipo(registros, "60R"))
            if (r.texto(QStringLiteral("Produto")).trimmed() == codigo)
                resumos << QStringLiteral("%1 %2 %3")
                               .arg(r.inteiro(QStringLiteral("Quantidade")))
                               .arg(r.inteiro(QStringLiteral("Valor")))
                               .arg(r.texto(QStringLiteral("SituacaoTributaria")).trimmed());
        EXPECT_EQ(resumos.join(u'\n').toStdString(),
                  QStringLiteral("%1 %2 F").arg(vendidos * p.unidades * 1000).arg(vendidos * centavos).toStdString());
        QStringList descritos;
        for (const teste::RegistroFiscalLido& r : doTipo(registros, "75"))
            if (r.texto(QStringLiteral("Produto")).trimmed() == codigo)
                descritos << r.texto(QStringLiteral("Descricao")).trimmed() + u' ' + r.texto(QStringLiteral("Unidade")).trimmed();
        EXPECT_EQ(descritos.join(u'\n').toStdString(), (p.nome + u' ' + p.unidade).toStdString());
    }

    // The month-end closing, the last day's: each fuel's consolidated stock
    // and the Sintegra's inventory line give its fuel book's closing, and its
    // ledger on that day stands above it by the litres still on the pump
    // list, which the book took out and no sale has yet (the adjustment
    // booked the rest of what they differed by).
    void conferirAjusteDoFimDoMes(const QList<teste::RegistroFiscalLido>& registros, const QDate& ultimo)
    {
        ASSERT_EQ(ultimo.day(), ultimo.daysInMonth()) << "the month's last day closed";
        const QString dia = DialetoSql::date(Data::civil(ultimo));
        const auto valor = [&](const QString& consulta, int32_t combustivel, const QString& data) {
            return estacao.ler(consulta.arg(EstacaoDemo::Empresa).arg(combustivel).arg(data)).paraDouble();
        };
        for (const int32_t combustivel : {EstacaoDemo::Combustivel, EstacaoDemo::SegundoCombustivel}) {
            SCOPED_TRACE(combustivel);
            const double livro = valor(QStringLiteral("SELECT Qt_TotEstFechamento FROM Lmc WHERE Cd_PessoaUsuaria = %1 "
                                                      "AND Cd_Produto = %2 AND Dt_Lmc = %3"),
                                       combustivel, dia);
            const double kardex = valor(QStringLiteral("SELECT Qt_Estoque FROM Cardex WHERE Cd_PessoaUsuaria = %1 AND "
                                                       "Cd_Produto = %2 AND Dt_Emissao <= %3 ORDER BY Dt_Emissao DESC, "
                                                       "Cd_LancamentoCardex DESC ") +
                                            DialetoSql::limit(1),
                                        combustivel, dia);
            const double consolidado = valor(QStringLiteral("SELECT Qt_Estoque FROM EstoqueConsolidado WHERE "
                                                            "Cd_PessoaUsuaria = %1 AND Cd_Produto = %2 AND "
                                                            "Dt_Referencia = %3"),
                                             combustivel, dia);
            const double naBomba = valor(QStringLiteral("SELECT COALESCE(SUM(A.Qt_Litros), 0) FROM Abastecimento A INNER JOIN Bomba B "
                                                        "ON B.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria AND "
                                                        "B.De_EnderecoLogicoBico = A.De_EnderecoLogicoBico WHERE "
                                                        "A.Cd_PessoaUsuaria = %1 AND B.Cd_Produto = %2 AND "
                                                        "A.Ic_Baixado = 0 AND A.Ic_Afericao = 0 AND A.Dt_Termino < %3"),
                                         combustivel, DialetoSql::date(Data::civil(ultimo.addDays(1))));
            EXPECT_LT(std::abs(kardex - livro - naBomba), 0.1)
                << "ledger " << kardex << ", fuel book " << livro << ", on the pump list " << naBomba;
            EXPECT_NEAR(consolidado, livro, 1e-3);
            int64_t inventario = -1;
            for (const teste::RegistroFiscalLido& r : doTipo(registros, "74"))
                if (r.texto(QStringLiteral("Produto")).trimmed() == QString::number(combustivel))
                    inventario = r.inteiro(QStringLiteral("Quantidade"));
            EXPECT_EQ(inventario, std::llround(livro * 1000));
            std::cout << "fim do mes, combustivel " << combustivel << ": livro " << livro << ", kardex " << kardex
                      << ", na bomba " << naBomba << ", consolidado " << consolidado << ", registro 74 " << inventario
                      << std::endl;
        }
        for (const QList<Variant>& ajuste :
             estacao.linhas(QStringLiteral("SELECT Cd_Produto, Dt_Emissao, No_Tipo, Qt_Unidade, Qt_Estoque FROM Cardex "
                                           "WHERE Nm_Doc = 'AJ.KARDEX LMC' ORDER BY Cd_LancamentoCardex")))
            std::cout << "ajuste: " << ajuste.at(0).paraLong() << ' '
                      << ajuste.at(1).paraData().date().toString(Qt::ISODate).toStdString() << ' '
                      << ajuste.at(2).paraLong() << ' ' << ajuste.at(3).paraDouble() << ' ' << ajuste.at(4).paraDouble()
                      << std::endl;
    }

    // Each run day's time, as the days loop measured it.
    void mostrarDuracoes(const QList<int>& dias) const
    {
        for (int i = 0; i < duracoes.size(); ++i)
            std::cout << "dia " << dias.at(i) + 1 << ": " << duracoes.at(i) << " ms\n";
    }

    // The month's end once its days at those indexes are closed: its
    // Sintegra exported through the menu and read back (the month's period,
    // one 60M a sold day with its reduction Z, its records against the
    // database), its rectifying edition and the GAM file, the month's
    // reports printed, the month's books agreeing, the price on each side of
    // its change, each customer's coupons, receivables and invoices as the
    // billings make them, each invoice and slip printed read back against
    // its row, the purchases' bills pending.
    void conferirOFimDoMes(const QList<int>& dias)
    {
        const QDate primeiro = primeiroDiaDoMes(), ultimo = primeiro.addDays(dias.last());

        ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
        ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
        const QString arquivo = estacao.caminho(QStringLiteral("sintegra.txt"));
        ASSERT_EQ(exportarSintegra(primeiro, ultimo, arquivo).toStdString(), "Exportação concluída com sucesso!");
        const QList<teste::RegistroFiscalLido> registros = lerSintegra(arquivo);
        ASSERT_FALSE(registros.isEmpty());
        EXPECT_EQ(registros.first().data(QStringLiteral("DataInicial")), primeiro);
        EXPECT_EQ(registros.first().data(QStringLiteral("DataFinal")), ultimo);
        QList<QDate> reduzidos;
        for (const teste::RegistroFiscalLido& r : doTipo(registros, "60M"))
            reduzidos << r.data(QStringLiteral("Data"));
        QList<QDate> vendidos;
        for (const int i : dias)
            vendidos << primeiro.addDays(i);
        EXPECT_EQ(reduzidos, vendidos) << "one reduction Z a day";
        EXPECT_EQ(texto(teste::divergenciasDoSintegra(estacao, registros, primeiro, ultimo)), "");
        ASSERT_NO_FATAL_FAILURE(conferirAjusteDoFimDoMes(registros, ultimo));
        ASSERT_NO_FATAL_FAILURE(conferirProdutoDaLoja(registros, dias));
        ASSERT_NO_FATAL_FAILURE(conferirRetificacaoEGam(arquivo, registros, primeiro, ultimo));
        ASSERT_NO_FATAL_FAILURE(imprimirRelatoriosDoMes(primeiro, ultimo));

        EXPECT_EQ(texto(teste::divergenciasDoMes(impressora.estado(), estacao, primeiro, ultimo)), "");
        EXPECT_EQ(precosDoCombustivel(estacao, primeiro, primeiro.addDays(DiaDoPreco)).toStdString(), "5.999");
        EXPECT_EQ(precosDoCombustivel(estacao, primeiro.addDays(DiaDoPreco), ultimo.addDays(1)).toStdString(), "6.499");
        // Each customer's coupon of each day, by his plate; each card sale requested and confirmed.
        for (int c = 0; c < clientes.size(); ++c)
            EXPECT_EQ(estacao
                          .ler(QStringLiteral("SELECT COUNT(*) FROM CupomFiscal WHERE Cd_Cliente = %1 AND Cd_Veiculo = '%2' "
                                              "AND Ic_Excluido = 0 AND Tp_Venda BETWEEN 10 AND 19")
                                   .arg(clientes.at(c))
                                   .arg(placaGravada(clientesDoMes().at(c).placa)))
                          .paraLong(),
                      dias.size())
                << clientesDoMes().at(c).nome.toStdString();
        EXPECT_EQ(cartao.pedidosTEF().size(), 2 * dias.size()) << texto(cartao.pedidosTEF());
        // Each receivable with its invoice: the selective one of what it finds, the automatic one per sale day.
        for (int c = 0; c < clientes.size(); ++c) {
            SCOPED_TRACE(clientesDoMes().at(c).nome.toStdString());
            EXPECT_EQ(contasDoCliente(clientes.at(c)), contasDoMes(dias, c));
            EXPECT_EQ(notasDoCliente(clientes.at(c)), contasDoMes(dias, c));
            EXPECT_EQ(texto(divergenciasDoFaturamento(clientes.at(c))), "");
        }
        ASSERT_NO_FATAL_FAILURE(conferirImpressos());
        ASSERT_NO_FATAL_FAILURE(conferirContasAPagar(dias));
        EXPECT_TRUE(hidrax.rodando());
    }

    // The month's purchases: each one's bill a payable of the supplier, due
    // 30 days after delivery, nothing paid.
    void conferirContasAPagar(const QList<int>& dias)
    {
        const QList<DiaDoMes> tabela = diasDoMes();
        for (const int i : dias)
            for (const Compra& compra : tabela.at(i).compras)
                conferirContaAPagar(compra, primeiroDiaDoMes().addDays(i + 30));
    }
    void conferirContaAPagar(const Compra& compra, const QDate& vencimento)
    {
        SCOPED_TRACE(compra.nota.toStdString());
        const auto conta = estacao.linhas(
            QStringLiteral("SELECT C.Cd_Fornecedor, C.Vl_Debito, C.Vl_SaldoDebito, C.Dt_Vencimento, (SELECT COUNT(*) "
                           "FROM PagamentoDeConta P WHERE P.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria AND "
                           "P.No_ContasAPagar = C.No_ContasAPagar) FROM ContaAPagar C INNER JOIN "
                           "ContaAPagarDeNotaEntrada L ON L.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria AND "
                           "L.No_ContasAPagar = C.No_ContasAPagar WHERE L.No_Nota = %1")
                .arg(compra.nota));
        ASSERT_EQ(conta.size(), 1) << "one bill of the invoice";
        const double total = QString(compra.item.total).replace(u',', u'.').toDouble();
        EXPECT_EQ(conta[0].at(0).paraString(), fornecedorDoMes);
        EXPECT_EQ(conta[0].at(1).paraDouble(), total);
        EXPECT_EQ(conta[0].at(2).paraDouble(), total) << "nothing paid";
        EXPECT_EQ(conta[0].at(3).paraData().date(), vencimento);
        EXPECT_EQ(conta[0].at(4).paraLong(), 0);
    }
};

// The table's days sold at the till, each on its own day (in cash, by TEF
// card and on credit by plate to the two customers registered by keys on
// the first day; on the limit's day a sale past the first customer's limit
// refused, nothing of it printed or stored, and sold in cash; on the 10th
// the first fuel's price changed in Varnelo, at the box's nozzles and on
// the till's next coupons; fuel purchases on the 8th and the 22nd typed in
// the books of their delivery days; the first customer billed in the
// selective wizard on the 15th, both in the automatic one on the last day),
// and each closed in the office on the day after ("Realizado com sucesso!"
// stored, its fuel book generated; the days the smoke run leaves out closed
// with the next one it runs, without sales); then the month's Sintegra file
// exported through the menu and read back: the month's period, one 60M a
// day with its reduction Z, its records against the database, each fuel's
// inventory line at its book's closing of the month's last day, where the
// month-end closing left its ledger; its rectifying edition and the GAM file; the month's reports printed, each
// with its title, period and figures; each customer's receivables and
// invoices as the billings make them, the purchases' bills pending; the
// month's books agree (each day's, the fuel book's pages following one
// another day by day, each coupon paid or on its customer's credit, the
// billing's); each invoice and slip the billings printed read back from
// the print queue, field by field where its form places it, against its row.
TEST_F(MesDaEstacao, MesFechadoDiaADia)
{
    const QList<int> dias = diasDoTeste();
    ASSERT_NO_FATAL_FAILURE(venderEFecharOsDias(dias));
    mostrarDuracoes(dias);
    ASSERT_NO_FATAL_FAILURE(conferirOFimDoMes(dias));
}

// A starting point of the month: the old database, and the stored version
// past which Varnelo's first start is killed (none when 0), ZAV then
// bringing it up from where the kill left it.
struct PartidaDoMes {
    const char* nome;
    teste::EstacaoAntiga::Partida partida;
    int32_t morteApos;
    // The engine whose smoke run takes the row, if any (each row drives
    // every program through a month); VEXO_MES_INTEIRO=1 runs every row on
    // both. With VEXO_MES_PAR_DA_MORTE=1 a killed row and the row without
    // its kill run in one process, on either engine, whatever their rodada.
    enum class Rodada { SoInteira, SQLite, PostgreSQL, ParDaMorte } rodada;

    static bool parDaMorte() { return qEnvironmentVariableIntValue("VEXO_MES_PAR_DA_MORTE") == 1; }

    bool naRodada() const
    {
        if (parDaMorte())
            return true;
        if (rodada == Rodada::ParDaMorte)
            return qEnvironmentVariableIntValue("VEXO_MES_INTEIRO") == 1;
        return qEnvironmentVariableIntValue("VEXO_MES_INTEIRO") == 1
               || rodada == (teste::emPostgreSQL() ? Rodada::PostgreSQL : Rodada::SQLite);
    }
};

void PrintTo(const PartidaDoMes& partida, std::ostream* os)
{
    *os << partida.nome;
}

// The month from a database at an old schema version: Varnelo's first
// start upgrades it, ZAV's finds nothing left (or, the upgrade killed, ZAV's
// ends it and Varnelo's next finds nothing), then the demonstration's
// seeding and the month: whole with VEXO_MES_INTEIRO=1, else its first
// day, the price's and its last; then the main scenario's month's end.
class MesDeUmaEstacaoAntiga : public MesDaEstacao, public ::testing::WithParamInterface<PartidaDoMes> {
protected:
    static constexpr int PrazoDaAtualizacao = 3 * Prazo;  // ms: the whole upgrade from 18 under the sanitizers

    // The station's database is the old one's copy: nothing made yet.
    void SetUp() override
    {
        if (!estacao.disponivel())
            GTEST_SKIP() << "banco de teste indisponivel";
    }

    // Up to that many boxes each closed by its OK, the login awaited: no
    // other box shown; then left by the login's "Sair". The boxes shown.
    qsizetype ateALoginESair(teste::ClienteDoCanal& programa, teste::ProgramaEmProcesso& processo, int avisos)
    {
        for (int i = 0; i < avisos; ++i)
            EXPECT_EQ(programa.responderCaixa(QStringLiteral("OK")).toStdString(), "");
        EXPECT_TRUE(teste::esperarAte([&] { return programa.ler(QStringLiteral("Senha/cmdOk")).visivel ||
                                                   !programa.dialogosSemResposta().isEmpty(); },
                                      PrazoDaAtualizacao));
        EXPECT_EQ(texto(programa.dialogosSemResposta()), "");
        const qsizetype mostrados = programa.dialogos().size();
        teste::EstacaoDeTeste::sairPelaSenha(programa, processo, Prazo);
        return mostrados;
    }

    // Varnelo started with every box's OK queued, killed once the stored
    // version passes `versao`; the version the kill left.
    int32_t matarVarneloApos(int32_t versao, int avisos)
    {
        EXPECT_NO_FATAL_FAILURE(iniciarVarnelo());
        for (int i = 0; i < avisos; ++i)
            EXPECT_EQ(retaguarda.responderCaixa(QStringLiteral("OK")).toStdString(), "");
        EXPECT_TRUE(teste::esperarAte([&] {
            try {
                return versaoGravada() > versao;
            } catch (const Erro&) {
                return false;  // read while a step holds the database
            }
        }, PrazoDaAtualizacao));
        varnelo.matar();
        return versaoGravada();
    }

    // The month's books pictured once its days are closed: guardado for its
    // starting point when no kill came before the month, else compared
    // with the picture guardado, when the row without the kill ran first in
    // this process.
    void compararComOMesSemMorte()
    {
        const teste::RetratoDosLivros retrato = teste::RetratoDosLivros::tirar(estacao);
        auto& semMorte = retratosSemMorte();
        const auto guardado = semMorte.find(GetParam().partida);
        if (GetParam().morteApos == 0)
            semMorte.insert_or_assign(GetParam().partida, retrato);
        else if (guardado == semMorte.end() && PartidaDoMes::parDaMorte())
            ADD_FAILURE() << "the month of this starting point without the kill did not run first in this process";
        else if (guardado == semMorte.end())
            std::cout << "no month of this starting point without the kill in this process: its books not compared "
                         "(VEXO_MES_INTEIRO=1 runs that row first)" << std::endl;
        else
            EXPECT_EQ(texto(retrato.diferencas(guardado->second)), "") << "the books of the month without the kill";
    }
    static std::map<teste::EstacaoAntiga::Partida, teste::RetratoDosLivros>& retratosSemMorte()
    {
        static std::map<teste::EstacaoAntiga::Partida, teste::RetratoDosLivros> retratos;
        return retratos;
    }

    int32_t versaoGravada()
    {
        return static_cast<int32_t>(estacao.ler(QStringLiteral("SELECT No_VersaoBD FROM Parametro")).paraLong());
    }

    // The rows the upgrade wrote that the seeding must leave: the CFOP
    // codes of its steps and the invoice layout, as "table: row" lines.
    QStringList linhasDaAtualizacao()
    {
        QStringList linhas;
        for (const char* sql : {"SELECT 'CFOP', Cd_Cfop, Ds_Cfop FROM CFOP ORDER BY 2",
                                "SELECT 'TipoNF', Cd_TipoNF, No_LayOutNF FROM TipoNF ORDER BY 2",
                                "SELECT 'LayOutCamposNotaFiscalSaida', * FROM LayOutCamposNotaFiscalSaida "
                                "ORDER BY 2, 3, 4"})
            for (const QList<Variant>& linha : estacao.linhas(QString::fromLatin1(sql))) {
                QStringList valores;
                for (const Variant& v : linha)
                    valores << (v.ehNull() ? QStringLiteral("NULL") : v.paraString());
                linhas << valores.join(u'|');
            }
        return linhas;
    }
};

// From each starting point, on the engine under test: the old database
// copied into the station, Varnelo's first start brings it up to the
// revision with the driver's boxes alone (the schema then a new database's),
// ZAV's start shows none and changes nothing; killed, the upgrade leaves a
// version between the start and the revision, and ZAV's start brings it up
// with at most the boxes left, Varnelo's next showing none. The seeding
// adds the station's rows and keeps every row of the upgrade's CFOPs and
// layout; the month is then sold and closed day by day, its books the
// same as the month's from the same start without a kill, and its end
// checked as the main scenario checks it (in the smoke run, on SQLite).
TEST_P(MesDeUmaEstacaoAntiga, AtualizadaPeloVarneloSemeadaEMesFechado)
{
    if (!GetParam().naRodada())
        GTEST_SKIP() << "on the other engine in the smoke run; VEXO_MES_INTEIRO=1 runs it here";
    int avisos = 0;
    int32_t inicial = 0;
    {
        // Its own program folder names the settings' folder while it lives.
        const teste::EstacaoAntiga antiga(GetParam().partida);
        ASSERT_TRUE(antiga.disponivel());
        antiga.copiarPara(estacao.banco());
        avisos = antiga.avisosDaAtualizacao();
        inicial = antiga.versaoInicial();
    }
    estacao.configurar();
    ASSERT_EQ(versaoGravada(), inicial);

    const int32_t morteApos = GetParam().morteApos;
    if (morteApos == 0) {
        ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
        EXPECT_EQ(ateALoginESair(retaguarda, varnelo, avisos), avisos);
        ASSERT_FALSE(HasFailure());
    } else {
        const int32_t deixada = matarVarneloApos(morteApos, avisos);
        std::cout << "killed at stored version " << deixada << std::endl;
        EXPECT_GT(deixada, morteApos);
        EXPECT_LT(deixada, BPAtualizarBancoDeDados::Revisao);
        ASSERT_NO_FATAL_FAILURE(iniciarZAV());
        EXPECT_LE(ateALoginESair(canal, zav, avisos), avisos);
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_EQ(versaoGravada(), BPAtualizarBancoDeDados::Revisao);
    EXPECT_EQ(texto(teste::EstacaoAntiga::diferencasDoCatalogo(estacao.banco())), "");
    const QStringList daAtualizacao = linhasDaAtualizacao();
    if (morteApos == 0) {
        ASSERT_NO_FATAL_FAILURE(iniciarZAV());
        EXPECT_EQ(ateALoginESair(canal, zav, 0), 0);
    } else {
        ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
        EXPECT_EQ(ateALoginESair(retaguarda, varnelo, 0), 0);
    }
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(versaoGravada(), BPAtualizarBancoDeDados::Revisao);
    EXPECT_EQ(texto(linhasDaAtualizacao()), texto(daAtualizacao)) << "the second program wrote nothing";
    try {
        estacao.semear();
    } catch (const Erro& e) {
        FAIL() << e.numero() << ' ' << e.descricao().toStdString() << ' ' << e.fonte().toStdString();
    }
    const QStringList semeadas = linhasDaAtualizacao();
    for (const QString& linha : daAtualizacao)
        EXPECT_TRUE(semeadas.contains(linha)) << "changed by the seeding: " << linha.toStdString();
    EXPECT_EQ(texto(teste::EstacaoAntiga::diferencasDoCatalogo(estacao.banco())), "");

    const QList<int> dias = mesInteiro() ? diasDoTeste() : QList<int>{0, DiaDoPreco, DiasDoMes - 1};
    ASSERT_NO_FATAL_FAILURE(venderEFecharOsDias(dias));
    mostrarDuracoes(dias);
    ASSERT_NO_FATAL_FAILURE(compararComOMesSemMorte());
    // The smoke run's short month ends as the main one on SQLite only: there
    // it costs some 8 s, on PostgreSQL some 40 s a row.
    if (!mesInteiro() && teste::emPostgreSQL())
        return;
    QElapsedTimer relogio;
    relogio.start();
    ASSERT_NO_FATAL_FAILURE(conferirOFimDoMes(dias));
    std::cout << "fim do mes: " << relogio.elapsed() << " ms" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Partidas, MesDeUmaEstacaoAntiga,
                         ::testing::Values(PartidaDoMes{"Versao18", teste::EstacaoAntiga::Versao18, 0,
                                                        PartidaDoMes::Rodada::ParDaMorte},
                                           PartidaDoMes{"ConstrucaoAnterior",
                                                        teste::EstacaoAntiga::ConstrucaoAnterior, 0,
                                                        PartidaDoMes::Rodada::PostgreSQL},
                                           PartidaDoMes{"Versao18MortaApos244", teste::EstacaoAntiga::Versao18, 244,
                                                        PartidaDoMes::Rodada::SQLite}),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
