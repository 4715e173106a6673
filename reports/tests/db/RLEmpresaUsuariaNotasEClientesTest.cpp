/*
 * Checks the invoice, coupon and customer lists, their printed pages and the way every report
 * member fails. The fixture fills two companies with rows placed just inside and just outside each
 * selection, so that a lost condition changes a body or a total. The period lists share one
 * signature and run from a single table of cases, each compared with literal rows and with a plain
 * sum from the database. The last tests break a table or the logo file and check that the error
 * names the member called and that no preview opens.
 */
#include "RelatoriosDaEmpresa.h"

#include "Caminhos.h"
#include "ErroLancado.h"

#include <QDir>
#include <QFile>

namespace {

using teste::data;
using teste::dia;

// A supplier's name of the column's whole 60 characters.
constexpr const char* Longo = "DISTRIBUIDORA DE PETROLEO E DERIVADOS DO SUL DO BRASIL LTDA";

// Two companies in one database, each with invoices, customers and coupons
// around the period 2 to 5 March 2009.
class RLEmpresaUsuariaNotasEClientesTest : public teste::RelatoriosDaEmpresa {
protected:
    void dados() override
    {
        segundaEmpresa();
        // The telephone is passed as finished SQL, with its own quotes or as NULL, while both
        // names are quoted by the helper.
        pessoa(55, Longo, "FANTASIA LONGA", "'3333-1111'");
        pessoa(70, "ANA", "ANA LUBRIFICANTES", "'3333-7070'");
        pessoa(71, "BRUNO", "", "'3333-7171'");
        pessoa(72, "CARLA", "", "'3333-7272'");
        pessoa(73, "DANIEL", "", "NULL");
        pessoa(80, "EDUARDO", "", "'3333-8080'");
        inserir(QStringLiteral("TipoNF"), {{"Cd_TipoNF", "1"}, {"Ds_TipoNF", "'NF MODELO 1'"}});
        // issued on the 2nd, delivered after the period; issued before it,
        // delivered inside; issued on its last day, never delivered; another
        // company's
        notaDeEntrada(1, 101, 2, dia(2), dia(6), "1234567.89");
        notaDeEntrada(1, 102, 3, dia(1), dia(3), "100.10");
        notaDeEntrada(1, 103, 4, dia(5), "NULL", "50");
        notaDeEntrada(2, 201, 5, dia(3), dia(3), "999");
        // in the period, one cancelled, one before it, one of the other company
        notaDeSaida(1, 301, 70, 2, "0", "1234567.89", "501");
        notaDeSaida(1, 302, 71, 5, "0", "10.50", "NULL");
        notaDeSaida(1, 303, 70, 3, "1", "777", "NULL");
        notaDeSaida(1, 304, 70, 1, "0", "888", "NULL");
        notaDeSaida(2, 305, 80, 3, "0", "666", "NULL");
        // blocked with a signed-coupon permission; cancelled; released with an
        // automatic block and two open receivables; released without it;
        // another company's: blocked in 2, released with an automatic block
        cliente(1, 70, 3, 0, "1", "1234567.89");
        cliente(1, 71, 4, 0, "0", "0");
        cliente(1, 72, 2, 1, "NULL", "100");
        cliente(1, 73, 2, 0, "1", "100");
        cliente(2, 70, 2, 0, "1", "1");
        cliente(2, 80, 2, 1, "0", "0");
        // Customer 72 has four receivables, of which only the open ones with a balance count. The
        // dates of the 1st and 2nd are earlier but have no balance or are settled, so the date
        // expected is the 3rd, the earlier of the two left.
        receber(1, 1, 72, dia(4), 1, "10");
        receber(1, 2, 72, dia(3), 1, "10");
        receber(1, 3, 72, dia(2), 3, "10");  // settled
        receber(1, 4, 72, dia(1), 1, "0");   // no balance
        // This receivable is open and due, but customer 73 has no automatic block, so neither may
        // bring them into the list.
        receber(1, 5, 73, dia(2), 1, "10");
        // Dated on the day asked for, the 5th, which still counts; the next one, a day later, does
        // not.
        receber(2, 6, 80, dia(5), 1, "10");
        receber(2, 7, 80, dia(6), 1, "10");  // after the day
        // services with no invoice to issue; one to issue; one deleted; one
        // with no service; another company's; one moved into the period
        cupomDe(1, 1, 10, dia(2), dia(2), {{"Vl_TotSer", "12.5"}, {"Tp_ImpNf", "1"}});
        cupomDe(1, 1, 11, dia(5), dia(5), {{"Vl_TotSer", "1234567.89"}, {"Tp_ImpNf", "1"}});
        cupomDe(1, 2, 12, dia(3), dia(3), {{"Vl_TotSer", "7"}, {"Tp_ImpNf", "2"}});
        cupomDe(1, 1, 13, dia(3), dia(3), {{"Vl_TotSer", "5"}, {"Tp_ImpNf", "1"}, {"Ic_Excluido", "1"}});
        cupomDe(1, 1, 14, dia(3), dia(3), {{"Vl_TotSer", "0"}, {"Tp_ImpNf", "1"}});
        cupomDe(2, 1, 15, dia(3), dia(3), {{"Vl_TotSer", "40"}, {"Tp_ImpNf", "1"}});
        // Issued on the 1st but moved on the 2nd, so it appears only in the coupon list, which
        // goes by Dt_Movimento; its row shows both dates.
        cupomDe(1, 2, 16, dia(1), dia(2), {{"Vl_TotSer", "0"}, {"Tp_ImpNf", "1"}});
    }

    void pessoa(int codigo, const char* nome, const char* fantasia, const char* telefone)
    {
        inserir(QStringLiteral("Pessoa"), {{"Cd_Pessoa", QString::number(codigo)},
                                           {"Nm_Pessoa", QStringLiteral("'%1'").arg(QLatin1String(nome))},
                                           {"Nm_Fantasia", QStringLiteral("'%1'").arg(QLatin1String(fantasia))},
                                           {"Cd_Telefone", QLatin1String(telefone)}});
    }
    // emissao and entrega are SQL text, which lets a caller pass "NULL" for a note never
    // delivered. Dt_Saida repeats the issue date, so the two columns print alike. The supplier is
    // always 55, the one with the long name.
    void notaDeEntrada(int empresa, int numero, int entrada, const QString& emissao, const QString& entrega,
                       const char* total)
    {
        inserir(QStringLiteral("NotaEntrada"),
                {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"No_Entrada", QString::number(entrada)},
                 {"Cd_TipoNF", "1"}, {"No_Nota", QString::number(numero)}, {"Cd_Fornecedor", "55"},
                 {"Dt_Emissao", emissao}, {"Dt_Saida", emissao}, {"Dt_Entrega", entrega},
                 {"Vl_Total", QLatin1String(total)}});
    }
    // The due date is the issue day plus ten, so 2 March gives 12 March and 5 March gives 15
    // March. cancelada and conta go into the SQL as they are, which allows a NULL receivable.
    void notaDeSaida(int empresa, int numero, int pessoa, int emissao, const char* cancelada, const char* total,
                     const char* conta)
    {
        inserir(QStringLiteral("NotaSaida"),
                {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"Cd_TipoNF", "1"}, {"No_Nota", QString::number(numero)},
                 {"Cd_Pessoa", QString::number(pessoa)}, {"Dt_Emissao", dia(emissao)},
                 {"Dt_Vencimento", dia(emissao + 10)}, {"Ic_Cancelada", QLatin1String(cancelada)},
                 {"Vl_TotalLiquido", QLatin1String(total)}, {"Cd_ContaAReceber", QLatin1String(conta)}});
    }
    void cliente(int empresa, int codigo, int situacao, int bloqueioAutomatico, const char* cupomAssinado,
                 const char* limite)
    {
        // The payment code and the cheque flags are the same for every customer, so every row of
        // the settings list holds 7, then SIM, NÃO, SIM after the signed-coupon column. Only the
        // credit situation, the signed-coupon flag and the limit vary.
        inserir(QStringLiteral("Cliente"),
                {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"Cd_Cliente", QString::number(codigo)},
                 {"No_SituacaoCredito", QString::number(situacao)},
                 {"Fl_BloqAutCredito", QString::number(bloqueioAutomatico)},
                 {"Fl_CupomAssinado", QLatin1String(cupomAssinado)}, {"Fl_ChequeEmissao", "1"},
                 {"Fl_ChequeEmissaoPreDatado", "0"}, {"Fl_ChequeTerceiro", "1"}, {"Cd_Pag", "7"},
                 {"Vl_Limite", QLatin1String(limite)}});
    }
    // saldo and situacao are set apart from each other, so a receivable can be open without a
    // balance or settled with one, and each condition is tested alone.
    void receber(int empresa, int codigo, int pessoa, const QString& bloqueio, int situacao, const char* saldo)
    {
        inserir(QStringLiteral("ContaAReceber"),
                {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"Cd_ContaAReceber", QString::number(codigo)},
                 {"Cd_Pessoa", QString::number(pessoa)}, {"Dt_BloqueioCredito", bloqueio},
                 {"No_SituacaoPagamento", QString::number(situacao)}, {"Vl_Saldo", QLatin1String(saldo)}});
    }
    void cupomDe(int empresa, int impressora, int numero, const QString& emissao, const QString& movimento,
                 teste::Colunas outras)
    {
        // The values derive from the coupon number, so each row can be told from the others:
        // coupon 10 gets 10:10, gross 20, net 19 and grand total 1000. The number also serves as
        // the minutes, so it must have two digits and stay below 60. outras is taken by value, so
        // the caller's list is not changed.
        outras << std::pair{QStringLiteral("Hr_Emissao"), QStringLiteral("'10:%1'").arg(numero)}
               << std::pair{QStringLiteral("Vl_Total"), QStringLiteral("%1").arg(numero * 2)}
               << std::pair{QStringLiteral("Vl_TotalLiquido"), QStringLiteral("%1").arg(numero * 2 - 1)}
               << std::pair{QStringLiteral("Vl_GTotal"), QStringLiteral("%1").arg(numero * 100)}
               << std::pair{QStringLiteral("Vl_Cancelamentos"), QStringLiteral("1")};
        cupom(impressora, numero, emissao, outras, movimento);
        // The row is inserted first and then moved to the other company. The UPDATE finds it by
        // coupon number alone, so a number may not be used twice, not even on another printer or
        // in another company.
        if (empresa != 1)
            executar(QStringLiteral("UPDATE CupomFiscal SET Cd_PessoaUsuaria = %1 WHERE No_CupomFiscal = %2")
                         .arg(empresa)
                         .arg(numero));
    }

    // The first text of a control on the last page, where the totals stand. If the control printed
    // nothing there, value(0) gives an empty string instead of reading past the end, and the
    // comparison fails normally.
    QString ultimoTexto(const char* controle) const
    {
        return ultimo().paginas.back().textos(QLatin1String(controle)).value(0);
    }

};

using DoPeriodo = void (RLEmpresaUsuaria::*)(const QDateTime&, const QDateTime&);

// Each list of 2 to 5 March: its caption, title and body; the other company
// never shows (the service coupons without invoice included); every total
// is a plain sum of the same selection.
TEST_F(RLEmpresaUsuariaNotasEClientesTest, ListasDoPeriodo)
{
    // membro is a pointer to a member function, so reports of the same signature run through one
    // loop. The texts are UTF-8 and are converted where they are compared; totalControle and
    // coluna are plain ASCII names.
    struct Caso {
        const char* nome;
        DoPeriodo membro;
        const char* legenda;
        const char* titulo;
        const char* ultimaLegenda;
        QStringList corpo;
        const char* totalControle;
        const char* coluna;
        QString origem;  // the table and condition of its plain sum
    };
    // The conditions in origem are written here by hand, apart from the report's own query, and
    // follow its date: issue, delivery or movement. In the coupon list each printer and day closes
    // with its own SOMA, and 19 + 31 + 27 + 23 + 21 gives the 121,00 of the total.
    const Caso casos[] = {
        {"entrada por emissão", &RLEmpresaUsuaria::RelatorioNotasFiscaisDeEntrada, "Notas Fiscais de Entrada",
         "NOTAS FISCAIS DE ENTRADA - EMITIDA ENTRE:02/03/2009 E 05/03/2009", "TOTAL",
         {"NF MODELO 1", "101", Longo, "02/03/09", "02/03/09", "06/03/09", "1.234.567,89", "NF MODELO 1", "103", Longo,
          "05/03/09", "05/03/09", "", "50,00", "1.234.617,89"},
         "SomaVl_Total", "Vl_Total", QStringLiteral("NotaEntrada WHERE Cd_PessoaUsuaria = 1 AND Dt_Emissao"
                                        " BETWEEN %1 AND %2").arg(dia(2), dia(5))},
        {"entrada por entrega", &RLEmpresaUsuaria::RelatorioNotasFiscaisDeEntradaPorPeriodoEntrega,
         "Notas Fiscais de Entrada", "NOTAS FISCAIS DE ENTRADA - ENTREGA ENTRE:02/03/2009 E 05/03/2009", "TOTAL",
         {"NF MODELO 1", "102", Longo, "01/03/09", "01/03/09", "03/03/09", "100,10", "100,10"},
         "SomaVl_Total", "Vl_Total", QStringLiteral("NotaEntrada WHERE Cd_PessoaUsuaria = 1 AND Dt_Entrega"
                                        " BETWEEN %1 AND %2").arg(dia(2), dia(5))},
        {"saída sem as canceladas", &RLEmpresaUsuaria::RelatorioNotasFiscaisDeSaida, "Notas Fiscais Saída",
         "NOTAS FISCAIS DE SAÍDA - ENTRE:02/03/2009 E 05/03/2009", "C.RECEBER",
         {"NF MODELO 1", "000.301", "ANA", "02/03/2009", "12/03/2009", "1.234.567,89", "501", "NF MODELO 1", "000.302",
          "BRUNO", "05/03/2009", "15/03/2009", "10,50", "", "TOTAL", "1.234.578,39"},
         "SomaVl_TotalLiquido",
         "Vl_TotalLiquido", QStringLiteral("NotaSaida WHERE Cd_PessoaUsuaria = 1 AND Ic_Cancelada = 0 AND"
                        " Dt_Emissao BETWEEN %1 AND %2").arg(dia(2), dia(5))},
        {"serviço sem nota", &RLEmpresaUsuaria::RelatorioCupomFiscalDeServicoSemEmissaoNF,
         "Cupons com serviços sem emissão de nota fiscal",
         "CUPONS FISCAIS, DE SERVIÇO, SEM EMISSÃO DE NOTAS FISCAIS - ENTRE:02/03/2009 E 05/03/2009", "TOTAL",
         {"02/03/09", "10:10", "1", "10", "12,50", "05/03/09", "10:11", "1", "11", "1.234.567,89", "TOTAL",
          "1.234.580,39"},
         "SomaVl_TotSer",
         "Vl_TotSer", QStringLiteral("CupomFiscal WHERE Cd_PessoaUsuaria = 1 AND Tp_ImpNf = 1 AND Vl_TotSer > 0"
                        " AND Ic_Excluido = 0 AND Dt_Emissao BETWEEN %1 AND %2").arg(dia(2), dia(5))},
        {"serviço", &RLEmpresaUsuaria::RelatorioCupomFiscalDeServico, "Cupons com serviços",
         "CUPONS FISCAIS DE SERVIÇO - ENTRE:02/03/2009 E 05/03/2009", "TOTAL",
         {"02/03/09", "10:10", "1", "10", "12,50", "03/03/09", "10:12", "2", "12", "7,00", "05/03/09", "10:11", "1",
          "11", "1.234.567,89", "TOTAL", "1.234.587,39"},
         "SomaVl_TotSer",
         "Vl_TotSer", QStringLiteral("CupomFiscal WHERE Cd_PessoaUsuaria = 1 AND Vl_TotSer > 0"
                        " AND Ic_Excluido = 0 AND Dt_Emissao BETWEEN %1 AND %2").arg(dia(2), dia(5))},
        {"cupons por dia e impressora", &RLEmpresaUsuaria::RelatorioCupomFiscal, "Cupons",
         "CUPONS FISCAIS - ENTRE:02/03/2009 E 05/03/2009", "CANCELADO",
         {"1", "02/03/09", "10", "02/03/09", "10:10", "20,00", "19,00", "1.000,00", "1,00", "SOMA", "19,00",
          "2", "02/03/09", "16", "01/03/09", "10:16", "32,00", "31,00", "1.600,00", "1,00", "SOMA", "31,00",
          "1", "03/03/09", "14", "03/03/09", "10:14", "28,00", "27,00", "1.400,00", "1,00", "SOMA", "27,00",
          "2", "03/03/09", "12", "03/03/09", "10:12", "24,00", "23,00", "1.200,00", "1,00", "SOMA", "23,00",
          "1", "05/03/09", "11", "05/03/09", "10:11", "22,00", "21,00", "1.100,00", "1,00", "SOMA", "21,00",
          "TOTAL", "121,00"},
         "TotalLiquido",
         "Vl_TotalLiquido", QStringLiteral("CupomFiscal WHERE Cd_PessoaUsuaria = 1 AND Ic_Excluido = 0"
                        " AND Dt_Movimento BETWEEN %1 AND %2").arg(dia(2), dia(5))},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        (r.*c.membro)(inicio, fim);
        EXPECT_EQ(ultimo().legenda, QString::fromUtf8(c.legenda));
        // An assertion rather than an expectation, because the next line indexes the first page. A
        // failure here ends the whole test, not only this case.
        ASSERT_EQ(ultimo().paginas.size(), 1);
        EXPECT_EQ(ultimo().paginas[0].textos("Nm_Relatorio"), QStringList{QString::fromUtf8(c.titulo)});
        EXPECT_EQ(corpo(ultimo(), QString::fromUtf8(c.ultimaLegenda)), c.corpo);
        // No two texts of the page may overlap, which the long supplier name and the seven-digit
        // amounts would show first.
        EXPECT_EQ(sobrepostos(ultimo()), QStringList{});
        // The printed total is compared as text with the sum of the same column over the same
        // rows, so an error shared by the literal rows and the report would still show.
        EXPECT_EQ(ultimoTexto(c.totalControle), soma(QLatin1String(c.coluna), c.origem));
    }
}

// The outgoing list's type column holds the demonstration's invoice type
// whole, and the lines' columns keep apart.
TEST_F(RLEmpresaUsuariaNotasEClientesTest, TipoDaNotaDeSaidaCabeNaColuna)
{
    // There is only one invoice type, so the UPDATE needs no condition, and both notes listed, 301
    // and 302, must show the new text in full.
    executar(QStringLiteral("UPDATE TipoNF SET Ds_TipoNF = 'NOTA FISCAL DE VENDA'"));
    r.RelatorioNotasFiscaisDeSaida(inicio, fim);
    EXPECT_EQ(ultimo().paginas[0].textos("Ds_TipoNF"),
              (QStringList{"NOTA FISCAL DE VENDA", "NOTA FISCAL DE VENDA"}));
    // Two separate checks: cortados finds texts cut off by their column, sobrepostos finds columns
    // running into each other. Widening one column to cure the first can cause the second.
    EXPECT_EQ(cortados(ultimo()), QStringList{});
    EXPECT_EQ(sobrepostos(ultimo()), QStringList{});
}

// A period whose start is after its end lists nothing, with its headings.
TEST_F(RLEmpresaUsuariaNotasEClientesTest, PeriodoInvertidoNadaLista)
{
    // The title keeps the dates in the order given, and the total line still prints, with 0,00
    // instead of empty text.
    r.RelatorioCupomFiscalDeServico(fim, inicio);
    conferir(ultimo(), "CUPONS FISCAIS DE SERVIÇO - ENTRE:05/03/2009 E 02/03/2009", "TOTAL", {"TOTAL", "0,00"});
}

// The customer lists: the company's blocked and cancelled ones; the released
// ones of every company due for an automatic block by the day, once each at
// their earliest date; the company's sale settings, all or signed-coupon
// only. Captions, titles and the count of customers.
TEST_F(RLEmpresaUsuariaNotasEClientesTest, ListasDeClientes)
{
    // Customer 70 also exists in the other company, with situation 2. Only the row of company 1,
    // with situation 3, may decide that ANA is listed, and the count of 2 shows that she is not
    // repeated.
    r.RelatorioClientesBloqueadosOuCancelados();
    EXPECT_EQ(ultimo().legenda, QStringLiteral("Clientes bloqueados ou cancelados"));
    conferir(ultimo(), "CLIENTES BLOQUEADOS OU CANCELADOS", "*CRED",
             {"70", "ANA", "ANA LUBRIFICANTES", "3333-7070", "3", "71", "BRUNO", "", "3333-7171", "4", "TOTAL DE CLIENTES:",
              "2", "* CREDITO: 3-BLOQUEADO, 4-CANCELADO"});

    // Unlike the other customer lists, this one crosses companies: CARLA belongs to the first and
    // EDUARDO to the second. The limit day itself is included. The weekday and month are expected
    // in Portuguese and in lower case.
    r.RelatorioClientesComCreditoBloqueadoAutomaticamenteEm(data(5));
    EXPECT_EQ(ultimo().legenda,
              QStringLiteral("Clientes com crédito liberado mas com bloqueio automatico previsto até 05/03/2009"));
    conferir(ultimo(), "CLIENTES COM CRÉDITO LIBERADO MAS COM BLOQUEIO AUTOMATICO PREVISTO ATÉ 05/03/2009",
             "BLOQUEIO EM",
             {"72", "CARLA", "3333-7272", "ter, 03 mar 2009", "80", "EDUARDO", "3333-8080", "qui, 05 mar 2009",
              "TOTAL DE CLIENTES:", "2"});

    // ANA opens both variants, because her signed-coupon flag is 1 and she has the lowest code, so
    // her row is written once.
    const QStringList ana = {"70", "ANA", "3", "7", "SIM", "SIM", "NÃO", "SIM", "1.234.567,89"};
    const QString legenda = QStringLiteral("* CREDITO: 1-A DEFINIR, 2-LIBERADO, 3-BLOQUEADO, 4-CANCELADO");
    // With false all four customers of company 1 are listed; with true only 70 and 73. CARLA's
    // flag is NULL, which prints as empty text, neither SIM nor NÃO, and keeps her out of the
    // signed-coupon variant.
    for (const bool somenteAssinado : {false, true}) {
        SCOPED_TRACE(somenteAssinado);
        r.RelatorioClientesComercializacao(somenteAssinado);
        EXPECT_EQ(ultimo().legenda, QStringLiteral("Clientes (informações de comercialização)"));
        const QStringList corpo =
            somenteAssinado
                ? ana + QStringList{"73", "DANIEL", "2", "7", "SIM", "SIM", "NÃO", "SIM", "100,00", "TOTAL DE CLIENTES:", "2"}
                : ana + QStringList{"71", "BRUNO", "4", "7", "NÃO", "SIM", "NÃO", "SIM", "0,00", "72", "CARLA", "2",
                                    "7", "", "SIM", "NÃO", "SIM", "100,00", "73", "DANIEL", "2", "7", "SIM", "SIM",
                                    "NÃO", "SIM", "100,00", "TOTAL DE CLIENTES:", "4"};
        conferir(ultimo(), "CLIENTES - COMERCIALIZAÇÃO", "LIMITE CRÉDITO", corpo + QStringList{legenda});
        // One query serves both variants, since arg replaces both places of %1. With 1 it reads
        // "Fl_CupomAssinado = 1 OR 1 = 9", which leaves the flag to decide and counts 2. With 9
        // the second half is true for every row, even where the flag is NULL, and counts 4.
        EXPECT_EQ(ultimoTexto("TotalDeClientes"),
                  QString::number(contar(QStringLiteral("Cliente WHERE Cd_PessoaUsuaria = 1 AND (Fl_CupomAssinado = %1"
                                                        " OR %1 = 9)")
                                             .arg(somenteAssinado ? 1 : 9))));
    }
}

// The printed pages: every block in order, the long name and the
// seven-digit amounts inside their columns.
TEST_F(RLEmpresaUsuariaNotasEClientesTest, PaginasImpressas)
{
    r.RelatorioNotasFiscaisDeEntrada(inicio, fim);
    // Goes through the printed output instead of the preview's texts, so headings and amounts have
    // to survive the drawing of the page as well.
    conferirPdf(ultimo(), {"NOTAS FISCAIS DE ENTRADA - EMITIDA ENTRE:02/03/2009 E 05/03/2009", "TIPO", "Nº NF.",
                           "FORNECEDOR", "DATA", "EMISSÃO", "SAIDA", "ENTREGA", "1.234.567,89", "1.234.617,89"});
    r.RelatorioCupomFiscal(inicio, fim);
    conferirPdf(ultimo(), {"CUPOM", "DAT.EMIS.", "TOTAL BRUTO", "TOTAL LIQ.", "GT", "CANCELADO", "SOMA", "121,00"});
}

// The frame's error: no preview, the member named after the error's source.
TEST_F(RLEmpresaUsuariaNotasEClientesTest, ErroNomeiaOMembro)
{
    // The report needs the type's description from this table, so the rename makes it fail while
    // reading its data, before any preview can open.
    executar(QStringLiteral("ALTER TABLE TipoNF RENAME TO TipoNFAntigo"));
    const Erro e = teste::erroDe([&] { r.RelatorioNotasFiscaisDeEntrada(inicio, fim); });
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> RLEmpresaUsuaria.RelatorioNotasFiscaisDeEntrada, ")))
        << e.fonte().toStdString();
    EXPECT_TRUE(visualizador.documentos.empty());
}

// Every member leaves by the frame's rule: a logo that is no picture fails
// it, no preview opens, and the source ends with the member's name.
TEST_F(RLEmpresaUsuariaNotasEClientesTest, CadaMembroNomeiaSeNoErro)
{
    // The logo goes into a folder of its own under the program's folder, and the system's file
    // path is then pointed at it. Reports look for imagens/LOGOMARCA.bmp below that path, so the
    // subfolder and the file name must stay exactly as written.
    const QString pasta = Caminhos::pastaPrograma() + QStringLiteral("/logo");
    QDir().mkpath(pasta + QStringLiteral("/imagens"));
    QFile logo(pasta + QStringLiteral("/imagens/LOGOMARCA.bmp"));
    ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
    // The file exists and can be read but holds plain text, so loading it as a picture is what
    // fails, not finding it.
    logo.write("isto nao e um bitmap");
    // Closed before any report runs, so that the content is on disk when the logo is read.
    logo.close();
    sistema.Ds_PathArquivos = pasta;
    // Each name is paired with a call to the member of that name, and the name is compared with
    // the error's source, so it must be spelled as the member is. The lambdas capture the test's
    // fixture and locals by reference and are used only inside this test. The arguments matter
    // little, as each call has to fail on the logo whatever rows it finds.
    const std::pair<const char*, std::function<void()>> membros[] = {
        {"RelatorioNotasFiscaisDeEntrada", [&] { r.RelatorioNotasFiscaisDeEntrada(inicio, fim); }},
        {"RelatorioNotasFiscaisDeEntradaPorPeriodoEntrega",
         [&] { r.RelatorioNotasFiscaisDeEntradaPorPeriodoEntrega(inicio, fim); }},
        {"RelatorioNotasFiscaisDeSaida", [&] { r.RelatorioNotasFiscaisDeSaida(inicio, fim); }},
        {"RelatorioCupomFiscalDeServicoSemEmissaoNF", [&] { r.RelatorioCupomFiscalDeServicoSemEmissaoNF(inicio, fim); }},
        {"RelatorioCupomFiscalDeServico", [&] { r.RelatorioCupomFiscalDeServico(inicio, fim); }},
        {"RelatorioCupomFiscal", [&] { r.RelatorioCupomFiscal(inicio, fim); }},
        {"RelatorioClientesBloqueadosOuCancelados", [&] { r.RelatorioClientesBloqueadosOuCancelados(); }},
        {"RelatorioClientesComCreditoBloqueadoAutomaticamenteEm",
         [&] { r.RelatorioClientesComCreditoBloqueadoAutomaticamenteEm(fim); }},
        {"RelatorioClientesComercializacao", [&] { r.RelatorioClientesComercializacao(true); }},
        {"RelatorioKardexAnalitico", [&] { r.RelatorioKardexAnalitico(inicio, fim); }},
        {"RelatorioCondEspecialPrecoFixo", [&] { r.RelatorioCondEspecialPrecoFixo(); }},
        {"RelatorioProdutoComPrecoDiferenciado", [&] { r.RelatorioProdutoComPrecoDiferenciado(); }},
        {"RelatorioSomaRecebVendas", [&] { r.RelatorioSomaRecebVendas(inicio, fim); }},
        {"RelatorioContaCorrente", [&] { r.RelatorioContaCorrente(inicio, fim); }},
        {"RelatorioResultadoAnalitico", [&] { r.RelatorioResultadoAnalitico(1, inicio, fim); }},
        {"RelatorioResultadoSintetico", [&] { r.RelatorioResultadoSintetico(1, 2009, 3); }},
        {"RelatorioMargemDeContribuicao", [&] { r.RelatorioMargemDeContribuicao(inicio, fim); }},
        {"RelatorioContasAPagarPendentes", [&] { r.RelatorioContasAPagarPendentes(); }},
        {"RelatorioContasAPagarPendentesPorPeriodo", [&] { r.RelatorioContasAPagarPendentesPorPeriodo(inicio, fim); }},
        {"RelatorioContasAPagarPagasNoPeriodo", [&] { r.RelatorioContasAPagarPagasNoPeriodo(inicio, fim); }},
        {"RelatorioCuponsACreditoNaoFaturado", [&] { r.RelatorioCuponsACreditoNaoFaturado(); }},
        {"RelatorioCuponsACreditoNaoFaturadoAnalitico", [&] { r.RelatorioCuponsACreditoNaoFaturadoAnalitico(); }},
    };
    for (const auto& [nome, chamar] : membros) {
        SCOPED_TRACE(nome);
        const Erro e = teste::erroDe(chamar);
        // The same number is expected of every member, which shows that each one failed on the
        // logo and not on some error of its own data.
        EXPECT_EQ(e.numero(), 481);
        EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> RLEmpresaUsuaria.%1, ").arg(QLatin1String(nome))))
            << e.fonte().toStdString();
    }
    // Checked once after the loop: the list belongs to the fixture and gathers the previews of
    // every call, so a single one opened along the way would still be there.
    EXPECT_TRUE(visualizador.documentos.empty());
}

}  // namespace
