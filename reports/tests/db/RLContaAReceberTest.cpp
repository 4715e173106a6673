#include "RelatoriosNoBanco.h"

#include "Erro.h"
#include "ErroLancado.h"
#include "FormatoBR.h"
#include "RLContaAReceber.h"
#include "RelogioFalso.h"

namespace {

using teste::dia;

// Today is Sunday 15/03/2009 for the station's clock. Debtors: ALFA (125,
// released), BETA (126, insolvent) and GAMA (127, a person without a
// customer row). Receivables of company 1, each an edge case:
// - 1 ALFA due today, 3 % interest; 2 ALFA 10 days late at 3 %; 3 ALFA due
//   in 5 days; 4 ALFA due in 10 days; 5 ALFA settled; 6 ALFA paid off;
// - 7 BETA 14 days late; 8 GAMA 5 days late;
// and 9, of company 2, ALFA's there 10 days late.
class RLContaAReceberTest : public teste::RelatoriosNoBanco {
protected:
    void dados() override
    {
        pessoa(125, "ALFA", "3333-1111");
        pessoa(126, "BETA", "4444-2222");
        pessoa(127, "GAMA", "5555-3333");
        cliente(1, 125, 2);
        cliente(1, 126, 5);
        cliente(2, 125, 2);
        receber(1, 1, 125, 15, "100", "3");
        receber(1, 2, 125, 5, "100", "3");
        receber(1, 3, 125, 20, "50", "3");
        receber(1, 4, 125, 25, "30", "3");
        receber(1, 5, 125, 5, "40", "3", 3);
        receber(1, 6, 125, 5, "0", "3");
        receber(1, 7, 126, 1, "200", "0");
        receber(1, 8, 127, 10, "70", "0");
        receber(2, 9, 125, 5, "999", "3");
    }

    void pessoa(int codigo, const char* nome, const char* telefone)
    {
        inserir(QStringLiteral("Pessoa"), {{"Cd_Pessoa", QString::number(codigo)},
                                           {"Nm_Pessoa", QStringLiteral("'%1'").arg(QLatin1String(nome))},
                                           {"Cd_Telefone", QStringLiteral("'%1'").arg(QLatin1String(telefone))}});
    }

    void cliente(int empresa, int codigo, int situacao)
    {
        inserir(QStringLiteral("Cliente"), {{"Cd_PessoaUsuaria", QString::number(empresa)},
                                            {"Cd_Cliente", QString::number(codigo)},
                                            {"No_SituacaoCredito", QString::number(situacao)}});
    }

    // Its debit is its balance and 10,00.
    void receber(int empresa, int numero, int devedor, int vencimento, const char* saldo, const char* mora,
                 int situacao = 1)
    {
        inserir(QStringLiteral("ContaAReceber"),
                {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"Cd_ContaAReceber", QString::number(numero)},
                 {"Cd_Pessoa", QString::number(devedor)}, {"Cd_TipoContaAReceber", "1"}, {"Cd_CarCob", "1"},
                 {"Nm_IdDocumento", QStringLiteral("'DOC%1'").arg(numero)}, {"Dt_VencPro", dia(vencimento)},
                 {"Vl_Debito", QStringLiteral("%1 + 10").arg(QLatin1String(saldo))},
                 {"Vl_Saldo", QLatin1String(saldo)}, {"Tx_Mora", QLatin1String(mora)},
                 {"No_SituacaoPagamento", QString::number(situacao)}});
    }

    void SetUp() override
    {
        teste::RelatoriosNoBanco::SetUp();
        r.setObBOSistema(bo);
    }

    // The texts of one control over every page.
    QStringList doControle(const char* controle) const
    {
        QStringList t;
        for (const Pagina& p : ultimo().paginas)
            t << p.textos(QLatin1String(controle));
        return t;
    }

    // The database's own sum of the balances of these receivables.
    QString saldoDe(const QStringList& contas)
    {
        if (contas.isEmpty())
            return QStringLiteral("0,00");
        return FormatoBR::numero(ler(QStringLiteral("SELECT SUM(Vl_Saldo) AS S FROM ContaAReceber"
                                                    " WHERE Cd_PessoaUsuaria = 1 AND Cd_ContaAReceber IN (%1)")
                                         .arg(contas.join(QLatin1Char(','))),
                                     QStringLiteral("S"))
                                     .paraDouble(),
                                 QStringLiteral("###,###,###,##0.00"));
    }

    RelogioFalso relogio{Data::civil(QDate(2009, 3, 15), QTime(10, 30))};
    RLContaAReceber r;
};

// A row: the member run, its title, the receivables in print order, the
// group headings and the report's total balance.
struct Caso {
    const char* nome;
    std::function<void(RLContaAReceber&)> membro;
    const char* titulo;
    QStringList contas;
    QStringList grupos;
};

const QStringList Alfa{"ALFA (125)"};

// Due today: no delay and in a band holding 0, not above 0; negative bounds
// are days to come; reversed bounds select nothing; insolvents follow the
// flag; a debtor without a customer row only by due date and period;
// settled, paid off and other companies' receivables nowhere.
TEST_F(RLContaAReceberTest, ReceberPorMembro)
{
    const Caso casos[] = {
        {"faixa a vencer", [](RLContaAReceber& r) { r.ContasAReceberPendentePorFaixaDeAtraso(-7, 0); },
         "CONTAS A RECEBER COM ATRASO ENTRE: -7 E 0 DIA(S) - INCLUÍDO INSOLVENTES", {"1", "3"}, Alfa},
        {"faixa com insolventes", [](RLContaAReceber& r) { r.ContasAReceberPendentePorFaixaDeAtraso(0, 30, true); },
         "CONTAS A RECEBER COM ATRASO ENTRE: 0 E 30 DIA(S) - INCLUÍDO INSOLVENTES", {"2", "1", "7"},
         {"ALFA (125)", "BETA (126)"}},
        {"faixa sem insolventes", [](RLContaAReceber& r) { r.ContasAReceberPendentePorFaixaDeAtraso(0, 30, false); },
         "CONTAS A RECEBER COM ATRASO ENTRE: 0 E 30 DIA(S) - EXCLUÍDO INSOLVENTES", {"2", "1"}, Alfa},
        {"faixa invertida", [](RLContaAReceber& r) { r.ContasAReceberPendentePorFaixaDeAtraso(30, 0); },
         "CONTAS A RECEBER COM ATRASO ENTRE: 30 E 0 DIA(S) - INCLUÍDO INSOLVENTES", {}, {}},
        {"geral com insolventes", [](RLContaAReceber& r) { r.ContasAReceberPendenteGeral(); },
         "CONTAS A RECEBER PENDENTE (GERAL) - INCLUÍDO INSOLVENTES", {"2", "1", "3", "4", "7"},
         {"ALFA (125)", "BETA (126)"}},
        {"geral sem insolventes", [](RLContaAReceber& r) { r.ContasAReceberPendenteGeral(false); },
         "CONTAS A RECEBER PENDENTE (GERAL) - EXCLUÍDO INSOLVENTES", {"2", "1", "3", "4"}, Alfa},
        {"por vencimento", [](RLContaAReceber& r) { r.ContasAReceberPendenteGeralAgrupadoPorVencimento(false); },
         "CONTAS A RECEBER PENDENTE (GERAL) - AGRUPADO P/VENCIMENTO", {"7", "2", "8", "1", "3", "4"},
         {"domingo, 1 março 2009", "quinta-feira, 5 março 2009", "terça-feira, 10 março 2009",
          "domingo, 15 março 2009", "sexta-feira, 20 março 2009", "quarta-feira, 25 março 2009"}},
        {"atraso acima de 0", [](RLContaAReceber& r) { r.ContasAReceberPendenteAtrasoSuperiorA(0); },
         "CONTAS A RECEBER PENDENTE - ATRASO SUPERIOR A: DIA(S) - INCLUÍDO INSOLVENTES", {"2", "7"},
         {"ALFA (125)", "BETA (126)"}},
        {"atraso acima de 10", [](RLContaAReceber& r) { r.ContasAReceberPendenteAtrasoSuperiorA(10, false); },
         "CONTAS A RECEBER PENDENTE - ATRASO SUPERIOR A:10 DIA(S) - EXCLUÍDO INSOLVENTES", {}, {}},
        {"insolventes", [](RLContaAReceber& r) { r.ContasAReceberPendenteGeralInsolvente(); },
         "CONTAS A RECEBER PENDENTE (INSOLVENTES)", {"7"}, {"BETA (126)"}},
        {"período",
         [](RLContaAReceber& r) { r.ContasAReceberPendentePorPeriodoDeVencimento(teste::data(5), teste::data(20)); },
         "CONTAS A RECEBER VENCIDAS ENTRE: 05/03/2009 E 20/03/2009", {"2", "1", "3", "8"},
         {"ALFA (125)", "GAMA (127)"}},
        {"período invertido",
         [](RLContaAReceber& r) { r.ContasAReceberPendentePorPeriodoDeVencimento(teste::data(20), teste::data(5)); },
         "CONTAS A RECEBER VENCIDAS ENTRE: 20/03/2009 E 05/03/2009", {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.membro(r);
        EXPECT_EQ(ultimo().paginas.front().textos("Nm_Relatorio"), QStringList{QString::fromUtf8(c.titulo)});
        EXPECT_EQ(doControle("Cd_ContaAReceber"), c.contas);
        EXPECT_EQ(doControle(c.grupos.value(0).contains(QLatin1Char('(')) ? "Nm_Pessoa" : "Dt_VencPro")
                      .mid(0, c.grupos.size()),
                  c.grupos);
        EXPECT_EQ(doControle("SomaTotalVl_Saldo"), QStringList{saldoDe(c.contas)});
        EXPECT_EQ(sobrepostos(ultimo()), QStringList{});
        EXPECT_EQ(cortados(ultimo()), QStringList{});
    }
}

// A debtor of 60 characters keeps his code after his name in the heading,
// and a document number of 20 its column, in the debtor-grouped members;
// by due date, the document column holds it as well.
TEST_F(RLContaAReceberTest, NomeEDocumentoLongosCabem)
{
    const QString nome = QStringLiteral("AUTO POSTO E COMERCIO DE COMBUSTIVEIS NOSSA SENHORA DA LUZ 2");
    ASSERT_EQ(nome.size(), 60);
    executar(QStringLiteral("UPDATE Pessoa SET Nm_Pessoa = '%1' WHERE Cd_Pessoa = 126").arg(nome));
    executar(QStringLiteral("UPDATE ContaAReceber SET Nm_IdDocumento = '12345678901234567890' WHERE Cd_ContaAReceber = 7"));
    const std::pair<const char*, std::function<void(RLContaAReceber&)>> membros[] = {
        {"geral", [](RLContaAReceber& r) { r.ContasAReceberPendenteGeral(); }},
        {"faixa", [](RLContaAReceber& r) { r.ContasAReceberPendentePorFaixaDeAtraso(0, 30, true); }},
        {"insolventes", [](RLContaAReceber& r) { r.ContasAReceberPendenteGeralInsolvente(); }},
    };
    for (const auto& [caso, membro] : membros) {
        SCOPED_TRACE(caso);
        membro(r);
        EXPECT_TRUE(doControle("Nm_Pessoa").contains(nome + QStringLiteral(" (126)")));
        EXPECT_TRUE(doControle("Nm_IdDocumento").contains(QStringLiteral("12345678901234567890")));
        EXPECT_EQ(cortados(ultimo()), QStringList{});
        EXPECT_EQ(sobrepostos(ultimo()), QStringList{});
    }
    r.ContasAReceberPendenteGeralAgrupadoPorVencimento();
    EXPECT_TRUE(doControle("Nm_IdDocumento").contains(QStringLiteral("12345678901234567890")));
    EXPECT_EQ(cortados(ultimo()).filter(QStringLiteral("Nm_IdDocumento")), QStringList{});
    EXPECT_EQ(sobrepostos(ultimo()), QStringList{});
}

// A debtor's heading, its lines by due date, its sums and the report's:
// 100,00 at 3 % ten days late is 101,00 with interest; due today, none.
TEST_F(RLContaAReceberTest, JurosESomasDoCliente)
{
    EXPECT_FALSE(r.ContasAReceberPendenteGeral(false));
    conferir(ultimo(), "CONTAS A RECEBER PENDENTE (GERAL) - EXCLUÍDO INSOLVENTES", "SALDO+JUROS",
             {"ALFA (125)", "3333-1111",
              "2", "FATURA", "DOC2", "CARTEIRA", "05/03/2009", "10 ", "100,00 ", "101,00 ",
              "1", "FATURA", "DOC1", "CARTEIRA", "15/03/2009", "0 ", "100,00 ", "100,00 ",
              "3", "FATURA", "DOC3", "CARTEIRA", "20/03/2009", "-5 ", "50,00 ", "50,00 ",
              "4", "FATURA", "DOC4", "CARTEIRA", "25/03/2009", "-10 ", "30,00 ", "30,00 ",
              "SOMA DO CLIENTE", "280,00", "281,00", "TOTAL", "280,00", "281,00"});
    EXPECT_EQ(ultimo().legenda, QStringLiteral("Contas a receber pendente (Geral)"));
}

// Balances whose interest is a half cent exactly: the one rounding after
// the sum takes it up, the same on both engines.
TEST_F(RLContaAReceberTest, MeioCentavoDeJurosArredondadoIgual)
{
    const struct {
        const char* saldo;
        const char* mora;
        int atraso;
        const char* comJuros;
    } casos[] = {
        {"2.50", "1", 6, "2,51 "},    {"3.50", "5", 6, "3,54 "},     {"5.75", "5", 12, "5,87 "},
        {"8.50", "2.5", 12, "8,59 "}, {"12.50", "3.5", 12, "12,68 "}, {"17.50", "1", 6, "17,54 "},
        {"0.20", "5", 3, "0,20 "},
    };
    for (size_t i = 0; i < std::size(casos); ++i)
        receber(1, 21 + static_cast<int>(i), 125, 15 - casos[i].atraso, casos[i].saldo, casos[i].mora);
    r.ContasAReceberPendenteGeral(false);
    const QStringList contas = doControle("Cd_ContaAReceber");
    const QStringList comJuros = doControle("Vl_SaldoComJuros");
    ASSERT_EQ(contas.size(), comJuros.size());
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].saldo);
        const qsizetype linha = contas.indexOf(QString::number(21 + i));
        ASSERT_GE(linha, 0);
        EXPECT_EQ(comJuros[linha], QLatin1String(casos[i].comJuros));
    }
}

// By due date each line names its debtor; the day's sums.
TEST_F(RLContaAReceberTest, PorVencimentoComSomaDoDia)
{
    r.ContasAReceberPendenteGeralAgrupadoPorVencimento();
    const QStringList corpo = this->corpo(ultimo(), QStringLiteral("SALDO+JUROS"));
    ASSERT_GE(corpo.size(), 17);
    EXPECT_EQ(corpo.mid(0, 17), (QStringList{"domingo, 1 março 2009", "BETA (126)", "7", "FATURA", "DOC7", "14 ",
                                             "200,00 ", "200,00 ", "SOMA DIA", "200,00", "200,00",
                                             "quinta-feira, 5 março 2009", "ALFA (125)", "2", "FATURA", "DOC2",
                                             "10 "}));
    EXPECT_EQ(corpo.mid(corpo.size() - 3), (QStringList{"TOTAL", "550,00", "551,00"}));
}

// Printed by debtor and by due date: captions, title, a line and the total.
TEST_F(RLContaAReceberTest, NoPdf)
{
    r.ContasAReceberPendentePorPeriodoDeVencimento(teste::data(1), teste::data(31));
    conferirPdf(ultimo(), {"CONTAS A RECEBER VENCIDAS ENTRE: 01/03/2009 E 31/03/2009", "Nº CONTA", "ID.DOCUMENTO",
                           "SALDO+JUROS", "ALFA (125)", "3333-1111", "SOMA DO CLIENTE", "101,00", "TOTAL", "551,00"});
    r.ContasAReceberPendenteGeralAgrupadoPorVencimento();
    conferirPdf(ultimo(), {"CONTAS A RECEBER PENDENTE (GERAL) - AGRUPADO P/VENCIMENTO", "CLIENTE", "DOCUMENTO",
                           "quinta-feira, 5 março 2009", "BETA (126)", "SOMA DIA", "TOTAL", "551,00"});
}

// A refused command leaves no preview and names the member in the source.
TEST_F(RLContaAReceberTest, ErroLevaONomeDoMembro)
{
    executar(QStringLiteral("DROP TABLE CarCob"));
    const Erro e = teste::erroDe([&] { r.ContasAReceberPendenteGeralInsolvente(); });
    EXPECT_NE(e.numero(), 0);
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> RLContaAReceber.ContasAReceberPendenteGeralInsolvente, ")))
        << e.fonte().toStdString();
    EXPECT_TRUE(visualizador.documentos.empty());
}

}  // namespace
