#include "CaixaCBC04EmProcesso.h"
#include "CaminhosDaConstrucao.h"
#include "EsperaComPrazo.h"
#include "EstacaoDemo.h"
#include "EstadoECF.h"
#include "TesteDoFaturamento.h"
#include "TravaNoPostgreSQL.h"

#include "FormatoBR.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Each sale of the road: 30 l at the box's price.
constexpr int Centilitros = 3000;
const QString TotalDaVenda = QStringLiteral("179,97");
const QString Limite = QStringLiteral("500,00");

// The customer's credit over the real programs, each a process of its own:
// registered in Varnelo, sold to at ZAV, billed in Varnelo.
class FaturamentoDaRetaguarda : public teste::TesteDoFaturamento {
protected:
    FaturamentoDaRetaguarda()
        : TesteDoFaturamento(teste::programaConstruido(u"ZAV"), teste::programaConstruido(u"ecfsim"), teste::programaConstruido(u"Varnelo"))
    {
    }

    // The station's day open at ZAV and Varnelo logged in; a 30-day term
    // and the customer with a limit of 500,00 typed in.
    void cadastrarOCliente()
    {
        int32_t condicao = 0;
        m_cliente = cadastrarClienteNoDia(caixa, hidrax, Limite, condicao);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(condicao, 0);
        ASSERT_NE(m_cliente, 0);
        EXPECT_EQ(doCliente(QStringLiteral("Vl_Limite")).paraCurrency().paraTextoSql().toStdString(), "500");
        EXPECT_EQ(doCliente(QStringLiteral("Cd_Pag")).paraLong(), condicao);
        EXPECT_EQ(doCliente(QStringLiteral("No_SituacaoCredito")).paraLong(), 2);
        EXPECT_EQ(doCliente(QStringLiteral("Fl_CupomAssinado")).paraLong(), 1);
    }

    // Two credit coupons of 179,97 at ZAV, then a third sale of 179,97
    // stopped on the second coupon by its limit; the second concluded.
    void venderAoCliente()
    {
        ASSERT_NO_FATAL_FAILURE(venderACredito(caixa, QStringLiteral("04"), 1, m_cliente, Centilitros, TotalDaVenda));
        ASSERT_NO_FATAL_FAILURE(abastecer(QStringLiteral("05")));
        ASSERT_NO_FATAL_FAILURE(abrirCupomACredito(m_cliente));
        ASSERT_NO_FATAL_FAILURE(venderItemDaBomba(2, 1, TotalDaVenda));
        ASSERT_NO_FATAL_FAILURE(abastecer(QStringLiteral("45")));
        const QString recusa = recusarPeloLimite(3, TotalDaVenda, 1);
        ASSERT_FALSE(HasFatalFailure());
        // Available: the limit less the first coupon and the open one's item.
        EXPECT_EQ(recusa.toStdString(), "Limite de credito insuficiente, valor disponivel 140,06");
        ASSERT_NO_FATAL_FAILURE(concluirCupomACredito());
    }

    void abastecer(const QString& bico) { abastecerNoBico(caixa, bico, Centilitros); }

    Variant doCliente(const QString& coluna)
    {
        return estacao.ler(QStringLiteral("SELECT %1 FROM Cliente WHERE Cd_PessoaUsuaria = %2 AND Cd_Cliente = %3")
                               .arg(coluna)
                               .arg(EstacaoDemo::Empresa)
                               .arg(m_cliente));
    }

    // The customer's coupons as stored: number, plate, sale type, net total.
    QStringList cuponsDoCliente()
    {
        QStringList cupons;
        for (const QList<Variant>& c :
             estacao.linhas(QStringLiteral("SELECT C.No_CupomFiscal, C.Cd_Veiculo, C.Tp_Venda, C.Vl_TotalLiquido, "
                                           "(SELECT COUNT(*) FROM ItemCupomFiscal I WHERE I.Cd_PessoaUsuaria = "
                                           "C.Cd_PessoaUsuaria AND I.No_Impressora = C.No_Impressora AND "
                                           "I.No_CupomFiscal = C.No_CupomFiscal AND I.Dt_Emissao = C.Dt_Emissao AND "
                                           "I.Ic_Excluido = 0) FROM CupomFiscal C WHERE C.Cd_PessoaUsuaria = %1 AND "
                                           "C.Cd_Cliente = %2 ORDER BY C.No_CupomFiscal")
                                .arg(EstacaoDemo::Empresa)
                                .arg(m_cliente)))
            cupons << QStringLiteral("%1 %2 %3 %4 itens:%5")
                          .arg(c.at(0).paraString(), c.at(1).paraString().trimmed(), c.at(2).paraString(),
                               c.at(3).paraCurrency().paraTextoSql(), c.at(4).paraString());
        return cupons;
    }

    // The customer's first coupon as the selective run names it when it finds it taken.
    QString primeiroCupom()
    {
        const QList<Variant> cupom =
            estacao
                .linhas(QStringLiteral("SELECT No_CupomFiscal, No_Impressora FROM CupomFiscal WHERE Cd_PessoaUsuaria = "
                                       "%1 AND Cd_Cliente = %2 ORDER BY No_Impressora, No_CupomFiscal")
                            .arg(EstacaoDemo::Empresa)
                            .arg(m_cliente))
                .value(0);
        return cupom.size() == 2 ? QStringLiteral("O cupom fiscal %1 da impressora %2").arg(cupom.at(0).paraString(),
                                                                                           cupom.at(1).paraString())
                                 : QString();
    }

    teste::CaixaCBC04EmProcesso caixa{teste::programaConstruido(u"cbc04sim")};
    teste::ProgramaEmProcesso hidrax{teste::programaConstruido(u"Hidrax")};
    int32_t m_cliente = 0;
};

// A payment term and a customer with a limit of 500,00 typed into
// Varnelo; at ZAV he buys 179,97 on credit twice, and a third 179,97 on the
// second coupon goes past his limit: the till refuses the item with the
// available credit, nothing of it printed or stored, its dispensing pending.
TEST_F(FaturamentoDaRetaguarda, CreditoDoClienteAteOLimite)
{
    ASSERT_NO_FATAL_FAILURE(cadastrarOCliente());
    ASSERT_NO_FATAL_FAILURE(venderAoCliente());
    const QStringList cupons = cuponsDoCliente();
    ASSERT_EQ(cupons.size(), 2) << texto(cupons);
    for (const QString& cupom : cupons)
        EXPECT_EQ(cupom.section(u' ', 1).toStdString(), "ABC-1234 12 179.97 itens:1");
    EXPECT_EQ(estacao
                  .ler(QStringLiteral("SELECT Cd_Cliente FROM Veiculo WHERE Cd_Veiculo = '%1'").arg(PlacaGravada))
                  .paraLong(),
              m_cliente)
        << "the plate registered for him at his first sale";
}

// Between the customer typed into Varnelo and "Concluir", the server ends
// Varnelo's sessions waiting in its reserve, as an administrator's
// terminate, an idle time-out or a dropped link would, without the end
// being awaited: the conclusion stores him once and says so, with no other
// box. PostgreSQL only: an SQLite file has no server to end a session.
TEST_F(FaturamentoDaRetaguarda, ClienteIncluidoDepoisQueOServidorEncerrouASessaoGuardada)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "PostgreSQL only";
    prepararCredito();
    ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
    ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
    const int32_t condicao = cadastrarCondicaoDePagamento(30);
    ASSERT_NE(condicao, 0);
    ASSERT_NO_FATAL_FAILURE(digitarClienteACredito(Limite, condicao));
    const qsizetype caixasAntes = retaguarda.dialogos().size();
    // The sessions at rest on the database but this test's own: Varnelo's kept ones.
    const qint64 encerradas =
        estacao
            .ler(QStringLiteral("SELECT COUNT(*) FROM (SELECT pg_terminate_backend(pid) AS pedido FROM "
                                "pg_stat_activity WHERE datname = current_database() AND pid <> pg_backend_pid() "
                                "AND state = 'idle') s WHERE pedido"))
            .paraLong();
    ASSERT_GE(encerradas, 1) << "no session of Varnelo waited in its reserve";
    ASSERT_NO_FATAL_FAILURE(pedirConclusao(retaguarda));
    EXPECT_EQ(respostaDaConclusao(retaguarda).toStdString(), "Registro incluído com sucesso!");
    EXPECT_EQ(retaguarda.dialogos().size(), caixasAntes + 1)
        << QJsonDocument(retaguarda.dialogos()).toJson().toStdString();
    EXPECT_EQ(estacao
                  .ler(QStringLiteral("SELECT COUNT(*) FROM Cliente C INNER JOIN Pessoa P ON P.Cd_Pessoa = "
                                      "C.Cd_Cliente WHERE C.Cd_PessoaUsuaria = %1 AND P.Nm_Pessoa = '%2'")
                           .arg(EstacaoDemo::Empresa)
                           .arg(NomeDoCliente))
                  .paraLong(),
              1);
}

// A credit customer's coupon sold at ZAV, then his register altered in
// Varnelo by keys to signed coupons refused and no collection portfolio
// ("SELECIONE ->": the screen asks for one only for signed coupons),
// stored Null: in "Faturamento" > "Seletivo" his code searched by keys
// lists his pending coupon, the portfolio's column blank, with no error box.
TEST_F(FaturamentoDaRetaguarda, ClienteSemCarteiraListadoNoSeletivo)
{
    ASSERT_NO_FATAL_FAILURE(cadastrarOCliente());
    ASSERT_NO_FATAL_FAILURE(venderACredito(caixa, QStringLiteral("04"), 1, m_cliente, Centilitros, TotalDaVenda));
    ASSERT_NO_FATAL_FAILURE(sairDoZAV());
    ASSERT_NO_FATAL_FAILURE(buscarNoCadastro(retaguarda, QStringLiteral("mnuEdicaoAlterar"), QStringLiteral("Cliente"),
                                             QStringLiteral("Cd_Cliente"), QString::number(m_cliente),
                                             QStringLiteral("Nm_Pessoa")));
    ASSERT_NO_FATAL_FAILURE(escolherEm(retaguarda, QStringLiteral("Alt+D"), QStringLiteral("Fl_CupomAssinado"),
                                       QStringLiteral("NÃO")));
    ASSERT_NO_FATAL_FAILURE(escolherEm(retaguarda, QStringLiteral("Alt+Z"), QStringLiteral("Cd_CarCob"),
                                       QStringLiteral("SELECIONE ->")));
    ASSERT_NO_FATAL_FAILURE(pedirConclusao(retaguarda));
    ASSERT_EQ(respostaDaConclusao(retaguarda).toStdString(), "Registro alterado com sucesso!");
    ASSERT_TRUE(doCliente(QStringLiteral("Cd_CarCob")).ehNull()) << "stored without a portfolio";
    ASSERT_EQ(cuponsPendentes(m_cliente), 1);

    ASSERT_NO_FATAL_FAILURE(abrirFaturamentoSeletivo(retaguarda));
    const qsizetype caixasAntes = retaguarda.dialogos().size();
    ASSERT_NO_FATAL_FAILURE(buscarCuponsDoCliente(retaguarda, m_cliente));
    EXPECT_EQ(retaguarda.dialogos().size(), caixasAntes) << QJsonDocument(retaguarda.dialogos()).toJson().toStdString();
    const QStringList linhas = retaguarda.ler(TelaSeletiva + QStringLiteral("/Lista0")).texto.split(u'\n');
    const QStringList cupons = cuponsDoCliente();
    ASSERT_EQ(cupons.size(), 1);
    const QString numero = QStringLiteral("%1").arg(cupons[0].section(u' ', 0, 0).toInt(), 6, 10, QLatin1Char('0'));
    ASSERT_EQ(linhas.size(), 1) << texto(linhas);
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("001 - ") + numero)) << linhas[0].toStdString();
    // The portfolio's three columns between the due date and the value.
    EXPECT_EQ(linhas[0].section(QStringLiteral(" - "), 5, 5).toStdString(), "   ") << linhas[0].toStdString();
    EXPECT_TRUE(linhas[0].contains(TotalDaVenda)) << linhas[0].toStdString();
}

// The customer's two coupons billed in "Faturamento" > "Seletivo" by keys:
// one receivable of their sum, one invoice of their items, each coupon on
// both; the billed coupons report saved to PDF names the customer, the
// receivable, each coupon with its plate and value, and the receivable's debit.
TEST_F(FaturamentoDaRetaguarda, CuponsFaturadosSeletivamente)
{
    ASSERT_NO_FATAL_FAILURE(cadastrarOCliente());
    ASSERT_NO_FATAL_FAILURE(venderAoCliente());
    // The day's sales done, the till is left: the office bills the next day.
    ASSERT_NO_FATAL_FAILURE(sairDoZAV());
    ASSERT_NO_FATAL_FAILURE(faturarSeletivamente(retaguarda, m_cliente));
    ASSERT_EQ(contasDoCliente(m_cliente), 1) << texto(retaguarda.dialogosSemResposta()) << logDeErros();
    EXPECT_EQ(cuponsPendentes(m_cliente), 0);
    EXPECT_EQ(notasDoCliente(m_cliente), 1);
    EXPECT_EQ(texto(divergenciasDoFaturamento(m_cliente)), "");
    const QList<Variant> conta =
        estacao
            .linhas(QStringLiteral("SELECT Cd_ContaAReceber, Vl_Debito FROM ContaAReceber WHERE Cd_PessoaUsuaria = %1 "
                                   "AND Cd_Pessoa = %2")
                        .arg(EstacaoDemo::Empresa)
                        .arg(m_cliente))
            .value(0);
    ASSERT_EQ(conta.size(), 2);

    const QString pdf = estacao.caminho(QStringLiteral("faturamento.pdf"));
    ASSERT_NO_FATAL_FAILURE(mostrarRelatorioDoFaturamento(pdf));
    const QString impresso = textoDoPdf(pdf);
    const QStringList linhas = impresso.split(u'\n');
    const auto linhaCom = [&](const QStringList& partes, qsizetype de = 0) {
        for (qsizetype i = de; i < linhas.size(); ++i)
            if (std::all_of(partes.begin(), partes.end(), [&](const QString& p) { return linhas.at(i).contains(p); }))
                return i;
        return qsizetype(-1);
    };
    const qsizetype cliente = linhaCom({NomeDoCliente, QStringLiteral("CONTA: ") + conta.at(0).paraString()});
    EXPECT_GE(cliente, 0) << impresso.toStdString();
    // Each coupon under its plate's group, by its number as the report writes it, with its value.
    const qsizetype placa = linhaCom({PlacaGravada}, cliente + 1);
    EXPECT_GT(placa, cliente) << impresso.toStdString();
    for (const QString& cupom : cuponsDoCliente()) {
        const QString numero = QStringLiteral("%1").arg(cupom.section(u' ', 0, 0).toInt(), 6, 10, QLatin1Char('0'));
        EXPECT_GT(linhaCom({numero.left(3) + u'.' + numero.mid(3), TotalDaVenda}, placa + 1), placa)
            << cupom.toStdString() << "\n" << impresso.toStdString();
    }
    const QString debito = FormatoBR::numero(conta.at(1).paraCurrency(), QStringLiteral("###,###,##0.00"));
    EXPECT_GT(linhaCom({QStringLiteral("TOTAL"), debito}, placa + 1), placa)
        << "the total, the receivable's debit\n" << impresso.toStdString();
    EXPECT_EQ(texto(divergenciasDoFaturamento(m_cliente)), "") << "the books still agree once printed";
}

// Which office's run is asked first, so that the other's meets it inside
// its billing transaction.
enum class Primeiro { Automatico, Seletivo };

struct Encontro {
    Primeiro primeiro;
    const char* nome;
};

class DoisFaturamentosDaRetaguarda : public FaturamentoDaRetaguarda, public ::testing::WithParamInterface<Encontro> {
protected:
    // The highest of that column among the customer's rows of that table.
    qint64 maiorDoCliente(const char* tabela, const char* coluna)
    {
        return estacao
            .ler(QStringLiteral("SELECT MAX(%1) FROM %2 WHERE Cd_PessoaUsuaria = %3 AND Cd_Pessoa = %4")
                     .arg(QLatin1String(coluna), QLatin1String(tabela))
                     .arg(EstacaoDemo::Empresa)
                     .arg(m_cliente))
            .paraLong();
    }

    // The counter of that general sequencer's attribute, 0 before its first use.
    qint64 contador(const char* atributo)
    {
        return estacao
            .ler(QStringLiteral("SELECT COALESCE(MAX(No_Sequencial), 0) FROM SequenciadorGeral WHERE Nm_Atributo = '%1'")
                     .arg(QLatin1String(atributo)))
            .paraLong();
    }

    // SQLite: a write transaction is open now (the file's one writer is taken).
    bool escritaEmCurso()
    {
        static int sondas = 0;
        const QString nome = QStringLiteral("sonda%1").arg(++sondas);
        bool emCurso = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
            db.setDatabaseName(estacao.banco().servidor());
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
            if (db.open()) {
                QSqlQuery q(db);
                emCurso = !q.exec(QStringLiteral("BEGIN IMMEDIATE"));
                if (!emCurso)
                    q.exec(QStringLiteral("ROLLBACK"));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(nome);
        return emCurso;
    }

    // The run's error box waited for (the first's run is over by then), its
    // text kept and its "OK" clicked.
    QString recusaDe(teste::ClienteDoCanal& canal)
    {
        QString caixa;
        const bool veio = teste::esperarAte([&] {
            caixa = canal.dialogosSemResposta().value(0);
            return !caixa.isEmpty();
        }, Prazo);
        if (!veio)
            return QStringLiteral("nenhuma caixa: ") + QString::fromUtf8(QJsonDocument(canal.dialogos()).toJson());
        clicarEm(canal, caixa.section(QStringLiteral(": "), 0, 0) + QStringLiteral("/OK"));
        return caixa.section(QStringLiteral(": "), 1);
    }
};

// Two offices on one database: the first runs the automatic billing over
// the customer, the second the selective one over his same two coupons;
// both searched first, then one's billing asked, the other's asked while
// the first is inside its transaction. On PostgreSQL the first is held at
// its first coupon's mark until the other is seen waiting on it; on SQLite
// the other is asked once the first's transaction is seen open (or, past
// it, committed). The first bills both coupons; the other is refused by its
// error box (the selective finds its first coupon taken, the automatic
// finds no coupon left for its receivable), its screen usable again, and
// nothing of it stored: one receivable, one invoice, each sequencer moved
// once, the books agree.
TEST_P(DoisFaturamentosDaRetaguarda, CadaCupomFaturadoUmaVez)
{
    ASSERT_NO_FATAL_FAILURE(cadastrarOCliente());
    ASSERT_NO_FATAL_FAILURE(venderAoCliente());
    ASSERT_NO_FATAL_FAILURE(sairDoZAV());
    // The forecourt quiet: the two offices are the database's only writers.
    hidrax.matar();
    teste::ProgramaEmProcesso outroVarnelo{teste::programaConstruido(u"Varnelo")};
    teste::ClienteDoCanal segunda;
    ASSERT_NO_FATAL_FAILURE(iniciarOutraRetaguarda(outroVarnelo, segunda, QStringLiteral("run2")));

    const QDate fechamento =
        estacao
            .ler(QStringLiteral("SELECT MAX(Dt_Fechamento) FROM CupomFiscal WHERE Cd_PessoaUsuaria = %1 AND "
                                "Cd_Cliente = %2")
                     .arg(EstacaoDemo::Empresa)
                     .arg(m_cliente))
            .paraData()
            .date();
    ASSERT_NO_FATAL_FAILURE(abrirFaturamentoAutomatico(retaguarda));
    ASSERT_NO_FATAL_FAILURE(buscarClientesAte(retaguarda, fechamento));
    ASSERT_NO_FATAL_FAILURE(escolherPrimeiroCliente(retaguarda, QStringLiteral("359,94")));
    ASSERT_NO_FATAL_FAILURE(abrirFaturamentoSeletivo(segunda));
    ASSERT_NO_FATAL_FAILURE(buscarCuponsDoCliente(segunda, m_cliente));
    ASSERT_NO_FATAL_FAILURE(escolherCupons(segunda, m_cliente));
    const QString cupomTomado = primeiroCupom();

    const bool automaticoPrimeiro = GetParam().primeiro == Primeiro::Automatico;
    teste::ClienteDoCanal& primeiro = automaticoPrimeiro ? retaguarda : segunda;
    teste::ClienteDoCanal& outro = automaticoPrimeiro ? segunda : retaguarda;
    const QString janelaDoPrimeiro = automaticoPrimeiro ? QStringLiteral("FaturamentoAutomatico")
                                                        : QStringLiteral("FaturamentoSeletivo");
    const QString janelaDoOutro = automaticoPrimeiro ? QStringLiteral("FaturamentoSeletivo")
                                                     : QStringLiteral("FaturamentoAutomatico");
    if (teste::emPostgreSQL()) {
        teste::TravaNoPostgreSQL trava(estacao.banco(), QStringLiteral("CupomFiscal"),
                                       QStringLiteral("COALESCE(NEW.Cd_ContaAReceber, 0) <> 0"));
        ASSERT_TRUE(trava.ativa()) << trava.erro().toStdString();
        ASSERT_NO_FATAL_FAILURE(pedirFaturamento(primeiro));
        ASSERT_TRUE(teste::esperarAte([&] { return trava.sessaoEsperando() != 0; }, PrazoDoDia))
            << "the first run held at its first coupon's mark" << texto(primeiro.dialogosSemResposta());
        ASSERT_NO_FATAL_FAILURE(pedirFaturamento(outro));
        ASSERT_TRUE(teste::esperarAte([&] { return trava.outrasSessoesEsperando() != 0; }, PrazoDoDia))
            << "the other run waiting on the first's transaction" << texto(outro.dialogosSemResposta());
        EXPECT_NE(trava.sessaoEsperando(), 0) << "the first run still held";
        trava.soltar();
    } else {
        ASSERT_NO_FATAL_FAILURE(pedirFaturamento(primeiro));
        ASSERT_TRUE(teste::esperarAte([&] { return escritaEmCurso() || contasDoCliente(m_cliente) != 0; }, PrazoDoDia))
            << texto(primeiro.dialogosSemResposta());
        ASSERT_NO_FATAL_FAILURE(pedirFaturamento(outro));
    }
    ASSERT_TRUE(teste::esperarAte(
        [&] { return primeiro.ler(janelaDoPrimeiro + QStringLiteral("/cmdProximo0")).habilitado; }, PrazoDoDia))
        << texto(primeiro.dialogosSemResposta()) << logDeErros();
    EXPECT_EQ(texto(primeiro.dialogosSemResposta()), "");

    const qint64 contaDoPrimeiro = maiorDoCliente("ContaAReceber", "Cd_ContaAReceber");
    // The automatic run names the receivable it found no coupon for: its
    // own, rolled back with it.
    const QString recusa = recusaDe(outro);
    const QString semCupons = QStringLiteral("Erro na coferencia entre o valor da conta a receber e a soma a partir "
                                             "dos cupons, não encontrado nenhum cupom para a conta:");
    if (automaticoPrimeiro) {
        EXPECT_EQ(recusa.toStdString(), (cupomTomado + QStringLiteral(" não está mais pendente de faturamento")).toStdString());
    } else {
        ASSERT_TRUE(recusa.startsWith(semCupons)) << recusa.toStdString();
        const qint64 contaRecusada = recusa.mid(semCupons.size()).toLongLong();
        EXPECT_NE(contaRecusada, contaDoPrimeiro);
        EXPECT_EQ(estacao.ler(QStringLiteral("SELECT COUNT(*) FROM ContaAReceber WHERE Cd_ContaAReceber = %1")
                                  .arg(contaRecusada))
                      .paraLong(),
                  0);
    }
    // The screen goes on from its error box once the box is closed.
    for (const char* usavel : {"cmdFaturar", "cmdBuscarDadosPersistidos", "Lista0"})
        EXPECT_TRUE(teste::esperarAte(
            [&] { return outro.ler(janelaDoOutro + u'/' + QLatin1String(usavel)).habilitado; }, Prazo))
            << usavel;
    EXPECT_FALSE(outro.ler(janelaDoOutro + QStringLiteral("/cmdProximo0")).habilitado);

    EXPECT_EQ(contasDoCliente(m_cliente), 1);
    EXPECT_EQ(cuponsPendentes(m_cliente), 0);
    EXPECT_EQ(notasDoCliente(m_cliente), 1);
    // Each counter stands next to the first's number: the refused run's numbers went back with it.
    EXPECT_EQ(contador("Cd_ContaAReceber"), contaDoPrimeiro + 1);
    EXPECT_EQ(contador("No_Nota"), maiorDoCliente("NotaSaida", "No_Nota") + 1);
    EXPECT_EQ(texto(divergenciasDoFaturamento(m_cliente)), "");
}

INSTANTIATE_TEST_SUITE_P(Encontros, DoisFaturamentosDaRetaguarda,
                         ::testing::Values(Encontro{Primeiro::Automatico, "AutomaticoPrimeiro"},
                                           Encontro{Primeiro::Seletivo, "SeletivoPrimeiro"}),
                         [](const ::testing::TestParamInfo<Encontro>& info) { return std::string(info.param.nome); });

}  // namespace
