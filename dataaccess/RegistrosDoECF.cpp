/*
 * Builds the fixed-width text lines that describe a fiscal printer's products, stock, reductions,
 * coupons, items and payments, as P, E, R and 60 records. Single-line records are assembled inside
 * construir from their arguments; the others hand gerar a query, as SQL text or an open Recordset,
 * and a callback that turns one row into lines. Join fragments, common line starts and totalizer
 * tables are shared, so a change to one reaches several records. Amounts pass from the row through
 * a rounding helper to an integer count of hundredths or thousandths before taking their width.
 * The text and the line count go back through reference parameters, and refusals leave through
 * lancarRecusa.
 */
#include "RegistrosDoECF.h"

#include "Connection.h"
#include "Currency.h"
#include "DALModulo.h"
#include "DialetoSql.h"
#include "ErrosQuintor.h"
#include "FormatoBR.h"
#include "LinhaDeRegistro.h"
#include "Recordset.h"
#include "VOECF.h"
#include "VOSistema.h"

#include <functional>

using namespace campoDoRegistro;

namespace {

// For the free helpers that build lines and refusals.
constexpr const char* Classe = ConstrutorDeRegistros::Classe;

}  // namespace

// ---- PAF-ECF products and stock ---------------------------------------------

namespace {

// The tax situation of a product as the product file writes it.
QString situacaoTributaria(const db::Recordset& rs)
{
    // Any kind other than 1 is answered with S before the tax code is looked at, so the code of
    // such a product has no effect.
    if (inteiro(rs, "No_Tipo") != 1)
        return QStringLiteral("S");
    // Codes 5 and 8 share N, and a code not listed here falls to T. This is looser than
    // tributacaoDoItem, which reads the same column name for the 60 records and refuses what it
    // does not list.
    switch (inteiro(rs, "No_TribIcms")) {
    case 4: return QStringLiteral("I");
    case 5:
    case 8: return QStringLiteral("N");
    case 6: return QStringLiteral("F");
    default: return QStringLiteral("T");
    }
}

}  // namespace

// Shared by P1 and E1, which differ in the record name and the member name they pass. The company
// number goes through digitos and the two registrations through digitosATexto, 14 positions each.
// Ds_Resultado is assigned last, so a refusal while the line is being built leaves the caller's
// text as it was.
bool RegistrosDoECF::cabeca(const char* membro, const char* registro, QString& Ds_Resultado, const QString& Cd_CgcCpf,
                            const QString& Cd_IEstRg, const QString& Cd_IMunicipal, const QString& Nm_Pessoa)
{
    return construir(membro, [&] {
        LinhaDeRegistro r(Classe, membro, QLatin1String(registro));
        r.digitos(Cd_CgcCpf, 14).digitosATexto(Cd_IEstRg, 14).digitosATexto(Cd_IMunicipal, 14).texto(Nm_Pessoa, 50);
        Ds_Resultado = r.pronta();
    });
}

// Closing line of the P and E groups. Qt_Registros is the count of detail lines, which
// geraRegistroP2 and geraRegistroE02 give back, so the detail has to be generated before its
// closing line. The count has six positions, enough for 999999.
bool RegistrosDoECF::cauda(const char* membro, const char* registro, QString& Ds_Resultado, int32_t Qt_Registros,
                           const QString& Cd_CgcCpf, const QString& Cd_IEstRg)
{
    return construir(membro, [&] {
        LinhaDeRegistro r(Classe, membro, QLatin1String(registro));
        r.digitos(Cd_CgcCpf, 14).digitosATexto(Cd_IEstRg, 14).numero("Qt_Registros", Qt_Registros, 6);
        Ds_Resultado = r.pronta();
    });
}

// Common path of P2 and E2. The query given in consulta must return Cd_Produto, Nm_Produto and
// Cd_Unidade, because those are read here for every row; resto then adds the fields that belong to
// one record alone.
bool RegistrosDoECF::porProduto(const char* membro, const char* registro, QString& Ds_Resultado, int32_t& Qt_Registros,
                                const QString& Cd_CgcCpf, const std::function<QString()>& consulta,
                                const std::function<void(LinhaDeRegistro&, const db::Recordset&)>& resto)
{
    // The count is kept in a local and copied out after gerar returns. If gerar throws, the
    // caller's Qt_Registros keeps the value it had.
    int32_t linhas = 0;
    gerar(membro, Ds_Resultado, linhas, Escrita::Acrescentar, consulta, [&](const db::Recordset& rs, Linhas& saida) {
        LinhaDeRegistro r(Classe, membro, QLatin1String(registro));
        r.digitos(Cd_CgcCpf, 14)
            .texto(textoDe(rs, "Cd_Produto"), 14)
            .texto(textoDe(rs, "Nm_Produto"), 50)
            .texto(textoDe(rs, "Cd_Unidade"), 6);
        // The common fields take 14 + 14 + 50 + 6 = 84 positions after the record name. resto must
        // run here, between them and the writing of the line, because fields are laid down in call
        // order.
        resto(r, rs);
        saida.escrever(r);
    });
    Qt_Registros = linhas;
    return true;
}

bool RegistrosDoECF::geraRegistroP1(QString& Ds_Resultado, const QString& Cd_CgcCpf, const QString& Cd_IEstRg,
                                    const QString& Cd_IMunicipal, const QString& Nm_Pessoa)
{
    return cabeca("geraRegistroP1", "P1", Ds_Resultado, Cd_CgcCpf, Cd_IEstRg, Cd_IMunicipal, Nm_Pessoa);
}

bool RegistrosDoECF::geraRegistroE01(QString& Ds_Resultado, const QString& Cd_CgcCpf, const QString& Cd_IEstRg,
                                     const QString& Cd_IMunicipal, const QString& Nm_Pessoa)
{
    // The member is named E01 but the record name on the line is the two characters E1, as long as
    // the P1 that the same helper writes.
    return cabeca("geraRegistroE01", "E1", Ds_Resultado, Cd_CgcCpf, Cd_IEstRg, Cd_IMunicipal, Nm_Pessoa);
}

bool RegistrosDoECF::geraRegistroP9(QString& Ds_Resultado, int32_t Qt_RegistrosP2, const QString& Cd_CgcCpf,
                                    const QString& Cd_IEstRg)
{
    return cauda("geraRegistroP9", "P9", Ds_Resultado, Qt_RegistrosP2, Cd_CgcCpf, Cd_IEstRg);
}

bool RegistrosDoECF::geraRegistroE09(QString& Ds_Resultado, int32_t Qt_RegistrosE2, const QString& Cd_CgcCpf,
                                     const QString& Cd_IEstRg)
{
    return cauda("geraRegistroE09", "E9", Ds_Resultado, Qt_RegistrosE2, Cd_CgcCpf, Cd_IEstRg);
}

// The rate and the price go through the mask's own rounding, halves up.
bool RegistrosDoECF::geraRegistroP2(QString& Ds_Resultado, int32_t& Qt_Registros, const QString& Cd_CgcCpf)
{
    // The first callback gives the SQL and the second the tail of the line. Both capture by
    // reference, which is sound because porProduto uses them before it returns.
    return porProduto(
        "geraRegistroP2", "P2", Ds_Resultado, Qt_Registros, Cd_CgcCpf,
        [&] {
            // The tail reads five more columns besides the three that porProduto needs, so
            // narrowing the asterisk means listing them all. A carriage return ends each clause
            // and serves as the white space between SQL words.
            return QStringLiteral("SELECT *\rFROM   Produto\rWHERE  Cd_PessoaUsuaria = %1\rORDER BY Cd_Produto\r")
                .arg(empresaUsuaria());
        },
        [&](LinhaDeRegistro& r, const db::Recordset& rs) {
            // Three one-letter flags come before the figures. The value 1 selects A or P and
            // anything else gives T, so an unexpected code does not stop the file. A rate of 18.00
            // becomes 1800 in four positions, which leaves room for nothing above 99.99.
            r.literal(inteiro(rs, "No_CalculoValorTotal") == 1 ? QStringLiteral("A") : QStringLiteral("T"))
                .literal(inteiro(rs, "No_TipoProducao") == 1 ? QStringLiteral("P") : QStringLiteral("T"))
                .literal(situacaoTributaria(rs))
                .numero("Tx_Icms", LinhaDeRegistro::centesimosAcima(dinheiro(rs, "Tx_Icms")), 4)
                .numero("Vl_Preco", LinhaDeRegistro::centesimosAcima(dinheiro(rs, "Vl_Preco")), 12);
        });
}

bool RegistrosDoECF::geraRegistroE02(QString& Ds_Resultado, int32_t& Qt_Registros, const QString& Cd_CgcCpf,
                                     const QDateTime& Dt_Referencia)
{
    return porProduto(
        "geraRegistroE02", "E2", Ds_Resultado, Qt_Registros, Cd_CgcCpf,
        [&] {
            // The day's conditions stand in the WHERE of the left join: a
            // product with stock kept only on other days drops out.
            return QStringLiteral("SELECT P.Cd_Produto, P.Nm_Produto, P.Cd_Unidade,\r"
                                  "       COALESCE(E.Qt_Estoque, 0) AS Qt_Estoque\r"
                                  "FROM   Produto P\r"
                                  "       LEFT JOIN EstoqueConsolidado E\r"
                                  "          ON E.Cd_PessoaUsuaria = P.Cd_PessoaUsuaria\r"
                                  "         AND E.Cd_Produto = P.Cd_Produto\r"
                                  "WHERE  P.Cd_PessoaUsuaria = %1\r"
                                  "  AND  (E.Dt_Referencia IS NULL OR E.Dt_Referencia = %2)\r"
                                  "  AND  (E.Qt_Estoque IS NULL OR E.Qt_Estoque > 0)\r"
                                  "ORDER BY P.Cd_Produto\r")
                .arg(empresaDoSistema(), DialetoSql::date(Dt_Referencia));
        },
        [&](LinhaDeRegistro& r, const db::Recordset& rs) {
            // Stock is rounded with halves to the even digit, unlike the rate and price of P2:
            // 2.125 becomes 212 here and would be 213 there. The date is the argument and not a
            // column, so a product with no stock row still carries the day.
            r.numero("Qt_Estoque", LinhaDeRegistro::centesimosAoPar(dinheiro(rs, "Qt_Estoque")), 9)
                .data(Dt_Referencia);
        });
}

// ---- PAF-ECF printer movement -----------------------------------------------

LinhaDeRegistro RegistrosDoECF::inicioDaImpressora(const char* membro, const QString& registro,
                                                   const QString& No_SerieFabricacao,
                                                   const QString& Ds_LetraIndicativaMemoriaAdicional,
                                                   const QString& Ds_ModeloECF)
{
    // Start shared by R02 to R07: the record name, then 20 + 1 + 20 = 41 positions that identify
    // the printer. The line is returned unfinished and the caller goes on adding fields, so a
    // change of width here moves every later field of those six records.
    LinhaDeRegistro r(Classe, membro, registro);
    r.texto(No_SerieFabricacao, 20).alfanumerico(Ds_LetraIndicativaMemoriaAdicional, 1).texto(Ds_ModeloECF, 20);
    return r;
}

// Gives the WHERE conditions that restrict a query to one printer of the company within a period.
// The parameter dia names the date column to compare; the queries on LogDocumentoEmitidoECF pass
// Dt_Emissao explicitly, and the rest leave it to the default.
QString RegistrosDoECF::daImpressoraNoPeriodo(const QString& alias, uint8_t No_Impressora, const QDateTime& Dt_Inicio,
                                              const QDateTime& Dt_Final, const char* dia) const
{
    // The text ends in a carriage return because callers put AND or ORDER BY right after it, and
    // without it the words would run together. The arg overload with several strings replaces the
    // markers in one pass, so a percent sign inside a value is not taken for another marker.
    return QStringLiteral("%1.Cd_PessoaUsuaria = %2\r  AND  %1.No_Impressora = %3\r  AND  %4\r")
        .arg(alias, empresaUsuaria(), DALModulo::IntToSql(No_Impressora, false),
             entre(alias + QLatin1Char('.') + QLatin1String(dia), Dt_Inicio, Dt_Final));
}

// One line that describes the printer, its user, the developer and the period asked for. It runs
// no query here: the fields come from the arguments and from the system object, so it can be built
// even when the period has no movement.
bool RegistrosDoECF::geraRegistroR01(
    QString& Ds_Resultado, const QDateTime& Dt_Inicio, const QDateTime& Dt_Final, const QString& No_SerieFabricacao,
    const QString& Ds_LetraIndicativaMemoriaAdicional, const QString& Ds_TipoECF, const QString& Ds_MarcaECF,
    const QString& Ds_ModeloECF, const QString& Ds_VersaoSoftwareBasicoECF, const QDateTime& Dt_InstalacaoSoftwareECF,
    uint8_t No_CheckOut, const QString& No_CnpjEmpresaUsuariaECF, const QString& Cd_IEstadualEmpresaUsuariaECF)
{
    return construir("geraRegistroR01", [&] {
        const VOSistema& s = ObVOSistema();
        LinhaDeRegistro r(Classe, "geraRegistroR01", QStringLiteral("R01"));
        // The installation moment is passed twice, once for its date and once for its time. The
        // developer's number goes through digitos while its two registrations go through
        // digitosATexto, the same split that cabeca makes. The period's two dates come near the
        // end, just before the closing literal.
        r.texto(No_SerieFabricacao, 20)
            .alfanumerico(Ds_LetraIndicativaMemoriaAdicional, 1)
            .texto(Ds_TipoECF, 7)
            .texto(Ds_MarcaECF, 20)
            .texto(Ds_ModeloECF, 20)
            .digitosATexto(Ds_VersaoSoftwareBasicoECF, 10)
            .data(Dt_InstalacaoSoftwareECF)
            .hora(Dt_InstalacaoSoftwareECF)
            .numero("No_CheckOut", No_CheckOut, 3)
            .digitos(No_CnpjEmpresaUsuariaECF, 14)
            .texto(Cd_IEstadualEmpresaUsuariaECF, 14)
            .digitos(s.Cd_CnpjDesenvolvedor, 14)
            .digitosATexto(s.Cd_IEstDesenvolvedor, 14)
            .digitosATexto(s.Cd_IMunicipalDesenvolvedor, 14)
            .texto(s.Nm_Desenvolvedor, 40)
            .texto(s.Nm_PAFECF, 40)
            .texto(s.Ds_VersaoPAFECF, 10)
            .texto(s.Ds_Md5PAFECF, 32)
            .data(Dt_Inicio)
            .data(Dt_Final)
            .literal(QStringLiteral("0100"));
        Ds_Resultado = r.pronta();
    });
}

// One line per reduction of the printer in the period, with the gross sale of the day worked out
// by the query. The previous content of Ds_Resultado is replaced, as in R03 to R07, while the
// product and 60 records append to it.
bool RegistrosDoECF::geraRegistroR02(QString& Ds_Resultado, uint8_t No_Impressora, const QDateTime& Dt_Inicio,
                                     const QDateTime& Dt_Final, const QString& No_SerieFabricacao,
                                     const QString& Ds_LetraIndicativaMemoriaAdicional, const QString& Ds_ModeloECF,
                                     bool Ic_PermiteDescontoISS, int32_t& Qt_RegistrosR02)
{
    // Being static, the name can be used inside the callbacks without being captured, and the same
    // text serves gerar and the refusals.
    static constexpr const char* Membro = "geraRegistroR02";
    return gerar(
        Membro, Ds_Resultado, Qt_RegistrosR02, Escrita::Substituir,
        [&] {
            // The day's gross sale is the reduction's grand total less the highest grand total of
            // the same printer on an earlier day, or less zero when there is none. A total of
            // 1500.00 after an earlier 1200.00 gives 300.00. The subquery looks back beyond
            // Dt_Inicio on purpose of the arithmetic: the first day of the period needs its
            // predecessor too. The inner join drops a reduction that has no matching row in
            // ECFRegistro60Mestre.
            db::Recordset rs = consultar(
                Membro,
                QStringLiteral("SELECT A.No_OrdemUsuario, A.Qt_ContReducoes, A.Qt_ContOperacoes,\r"
                               "       B.No_ReinicioDaOperacao AS No_ContadorReinicioDeOperacao,\r"
                               "       A.Dt_Movimento, A.Dt_EmissaoReducaoZ,\r"
                               "       A.Vl_GTotalFinal - COALESCE((SELECT MAX(C.Vl_GTotalFinal) FROM ReducaoZ C\r"
                               "                                    WHERE C.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria\r"
                               "                                      AND C.No_Impressora = A.No_Impressora\r"
                               "                                      AND C.Dt_Movimento < A.Dt_Movimento), 0)\r"
                               "         AS Vl_VendaBrutaDiaria\r"
                               "FROM   ReducaoZ A\r"
                               "       INNER JOIN ECFRegistro60Mestre B\r"
                               "          ON B.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria\r"
                               "         AND B.No_Impressora = A.No_Impressora\r"
                               "         AND B.Dt_Movimento = A.Dt_Movimento\r"
                               "WHERE  %1"
                               "ORDER BY A.Dt_Movimento\r")
                    .arg(daImpressoraNoPeriodo(QStringLiteral("A"), No_Impressora, Dt_Inicio, Dt_Final)));
            // The test has to sit in the query step, since an empty set gives the row callback no
            // row to run on. That is also why this member opens the Recordset itself and does not
            // return SQL text, as R03 to R07 do.
            if (rs.Eof())
                lancarRecusa(ErroNumero::RegraDeNegocio, Classe, Membro,
                             QStringLiteral("Erro na geração do Registro R02, não foi encontrado registros"));
            return rs;
        },
        [&](const db::Recordset& rs, Linhas& linhas) {
            const Currency venda = dinheiro(rs, "Vl_VendaBrutaDiaria");
            const QDateTime movimento = dataDe(rs, "Dt_Movimento");
            // A grand total lower than an earlier one gives a negative sale: 900.00 after 1000.00
            // would be -100.00. The refusal comes before the line is built, and its message
            // carries the day, the printer and the amount so that the reduction can be found. A
            // sale of exactly zero passes.
            if (venda < Currency()) {
                // The copy exists because the serial number is brought to 20 characters for the
                // message, while the parameter stays as it came for the line.
                QString serie = No_SerieFabricacao;
                serie = DALModulo::FixaTamanhoVariavel(serie, 20, QStringLiteral(" "), 0);
                lancarRecusa(ErroNumero::RegraDeNegocio, Classe, Membro,
                             QStringLiteral("Erro na exportação do registro R02, para o dia: %1, ECF:%2. Valor "
                                            "negativo para venda bruta (%3)")
                                 .arg(FormatoBR::data(movimento, QStringLiteral("dd/mm/yyyy")), serie,
                                      FormatoBR::numero(venda, QStringLiteral("###,###,###,##0.00"))));
            }
            const QDateTime emissao = dataDe(rs, "Dt_EmissaoReducaoZ");
            LinhaDeRegistro r = inicioDaImpressora(Membro, QStringLiteral("R02"), No_SerieFabricacao,
                                                   Ds_LetraIndicativaMemoriaAdicional, Ds_ModeloECF);
            // The order number comes from the reduction's own row, as in R03, whereas R04 to R07
            // receive it as an argument. The emission moment supplies both a date and a time
            // field, and the movement date is a separate field before them.
            r.numero("No_OrdemUsuario", inteiro(rs, "No_OrdemUsuario"), 2)
                .numero("Qt_ContReducoes", inteiro(rs, "Qt_ContReducoes"), 6)
                .numero("Qt_ContOperacoes", inteiro(rs, "Qt_ContOperacoes"), 6)
                .numero("No_ContadorReinicioDeOperacao", inteiro(rs, "No_ContadorReinicioDeOperacao"), 6)
                .data(movimento)
                .data(emissao)
                .hora(emissao)
                .numero("Vl_VendaBrutaDiaria", LinhaDeRegistro::centesimosAoPar(venda), 14)
                .literal(Ic_PermiteDescontoISS ? QStringLiteral("S") : QStringLiteral("N"));
            linhas.escrever(r);
        });
}

namespace {

// The totalizers every reduction lists after its tax slots: code, column and
// the expression that reads it.
struct Totalizador {
    const char* codigo;
    const char* coluna;
    // Null means that the column is read from the reduction as it stands. Otherwise the expression
    // is selected under the name in coluna, so the line step can read by that name in both cases.
    const char* expressao;
};
// The array drives both the SELECT list and the lines of R03, so a new entry extends the two
// together, and its order is the order of the lines. Codes may have up to 7 characters, the width
// of the field they are written to.
const Totalizador totalizadoresFixos[] = {
    {"F1", "Vl_SubTribICMS", nullptr},
    {"I1", "Vl_IsentasICMS", nullptr},
    {"N1", "Vl_NaoIncidenciaICMS", nullptr},
    {"FS1", "Vl_SubTribISS", nullptr},
    {"IS1", "Vl_IsentasISS", nullptr},
    {"NS1", "Vl_NaoIncidenciaISS", nullptr},
    {"OPNF", "Vl_TotalizadoresNaoFiscais", "R.Vl_TotalizadorSangria + R.Vl_TotalizadorSuprimento"},
    {"DT", "Vl_DescontosICMS", nullptr},
    {"DS", "Vl_DescontosISS", nullptr},
    {"AT", "Vl_AcrescimosICMS", nullptr},
    {"AS", "Vl_AcrescimosISS", nullptr},
    {"Can-T", "Vl_CancelamentosICMS", nullptr},
    {"Can-S", "Vl_CancelamentosISS", nullptr},
};
// Bounds the slot loops of the R03 query, of its lines and of the rate search in
// ObterCodigoTotalizador. Each number must have its Tp_T, Al_T and Vl_T columns, or the query
// fails.
constexpr int SlotsDoR03 = 16;

QString slot(const char* prefixo, int n)
{
    // Two digits with a leading zero, so slot 3 of Al_T is Al_T03. The prefix may carry the table
    // alias: R.Al_T gives R.Al_T03 for the query, while rows are read with the bare name.
    return QLatin1String(prefixo) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

}  // namespace

// Turns one reduction into many lines: one for each slot with a rate above zero, then the 13 fixed
// totalizers. A reduction with three such slots gives 16 lines and adds 1 to Qt_RegistrosR03.
bool RegistrosDoECF::geraRegistroR03(QString& Ds_Resultado, uint8_t No_Impressora, const QDateTime& Dt_Inicio,
                                     const QDateTime& Dt_Final, const QString& No_SerieFabricacao,
                                     const QString& Ds_LetraIndicativaMemoriaAdicional, const QString& Ds_ModeloECF,
                                     int32_t& Qt_RegistrosR03)
{
    static constexpr const char* Membro = "geraRegistroR03";
    return gerar(
        Membro, Ds_Resultado, Qt_RegistrosR03, Escrita::Substituir,
        [&] {
            // The list holds 2 identifying columns, 16 x 3 = 48 slot columns and the 13 fixed
            // totalizers. Both loops mirror those of the row callback, so a column dropped here
            // would be missing when the line asks for it.
            QStringList colunas{QStringLiteral("R.Qt_ContReducoes"), QStringLiteral("R.No_OrdemUsuario")};
            for (int n = 1; n <= SlotsDoR03; ++n)
                colunas << slot("R.Tp_T", n) << slot("R.Al_T", n) << slot("R.Vl_T", n);
            // An entry with an expression gets AS and the column name, which is what lets the sum
            // of two columns be read like any other totalizer. The rest are qualified with the
            // alias R.
            for (const Totalizador& t : totalizadoresFixos)
                colunas << (t.expressao ? QLatin1String(t.expressao) + QStringLiteral(" AS ") + QLatin1String(t.coluna)
                                        : QStringLiteral("R.") + QLatin1String(t.coluna));
            return QStringLiteral("SELECT %1\rFROM   ReducaoZ R\rWHERE  %2ORDER BY R.Dt_Movimento\r")
                .arg(colunas.join(QStringLiteral(",\r       ")),
                     daImpressoraNoPeriodo(QStringLiteral("R"), No_Impressora, Dt_Inicio, Dt_Final));
        },
        [&](const db::Recordset& rs, Linhas& linhas) {
            // A Null order number is refused by its conversion: the layout
            // has no way to write it.
            const int64_t ordem = rs.valor(QStringLiteral("No_OrdemUsuario")).paraLong();
            // The reduction number is read once for the row, like the order number, because every
            // line of the reduction repeats both.
            const int64_t reducoes = rs.valor(QStringLiteral("Qt_ContReducoes")).paraLong();
            // Builds one line: the printer's start, the two numbers, the totalizer code added by
            // the callback, and the amount. The callback has to fill exactly 7 positions, as the
            // amount follows straight after.
            const auto linha = [&](const std::function<void(LinhaDeRegistro&)>& codigo, const QString& coluna) {
                LinhaDeRegistro r = inicioDaImpressora(Membro, QStringLiteral("R03"), No_SerieFabricacao,
                                                       Ds_LetraIndicativaMemoriaAdicional, Ds_ModeloECF);
                r.numero("No_OrdemUsuario", ordem, 2).numero("Qt_ContReducoes", reducoes, 6);
                codigo(r);
                // The pointer from qPrintable belongs to a temporary that lasts until the end of
                // the full expression. It may be passed on within this statement but must not be
                // kept in a variable.
                r.numero(qPrintable(coluna), LinhaDeRegistro::centesimosAcima(dinheiro(rs, qPrintable(coluna))), 13);
                // The line is joined without being counted, and the count is added by contar at
                // the end of the row. Using escrever, as the other records do, would count lines
                // where this record counts reductions.
                linhas.juntar(r);
            };
            // Slots come first, in number order, and keep their own number even when some are
            // skipped: if slot 2 has no rate, the lines go from 01 to 03.
            for (int n = 1; n <= SlotsDoR03; ++n) {
                const QString aliquota = slot("Al_T", n);
                const Currency taxa = dinheiro(rs, qPrintable(aliquota));
                // A slot without a rate above zero gets no line. The amount is not tested, so a
                // slot with a rate and no sales is still listed.
                if (taxa <= Currency())
                    continue;
                // Only a slot of kind 0 is an ICMS rate.
                const Variant tipo = rs.valor(slot("Tp_T", n));
                // A slot of null kind takes S, like any kind other than 0; the null test comes
                // first so that the conversion is not asked for a number that is not there.
                const QChar letra = !tipo.ehNull() && tipo.paraLong() == 0 ? QLatin1Char('T') : QLatin1Char('S');
                linha(
                    [&](LinhaDeRegistro& r) {
                        // Two digits, a letter and a four-digit rate make 2 + 1 + 4 = 7 positions,
                        // the width given to the fixed codes below. Slot 3 at 18.00 as ICMS gives
                        // 03T1800.
                        r.literal(QStringLiteral("%1%2").arg(n, 2, 10, QLatin1Char('0')).arg(letra))
                            .numero(qPrintable(aliquota), LinhaDeRegistro::centesimosAcima(taxa), 4);
                    },
                    slot("Vl_T", n));
            }
            // The fixed totalizers are written whatever their amount, zero included, unlike the
            // slots above.
            for (const Totalizador& t : totalizadoresFixos)
                linha([&](LinhaDeRegistro& r) { r.texto(QLatin1String(t.codigo), 7); }, QLatin1String(t.coluna));
            // One count per reduction, not per line.
            linhas.contar();
        });
}

// ---- Coupons and items --------------------------------------------------------

QString RegistrosDoECF::ObterCodigoTotalizador(const VOECF& ObVOEcf, int32_t tipo, const Currency& Pc_Icms,
                                               const Currency& Pc_Iss)
{
    // A kind that is neither goods (1) nor service (2) gets an empty code and no slot is searched.
    // codigoDoTotalizador does not reach this case, because it narrows the kind to 1 or 2 first.
    if (tipo != 1 && tipo != 2)
        return {};
    // The kind decides three things together: the slot kind to look for, the rate to compare and
    // the letter of the code. They have to stay in step, or a service would be matched against an
    // ICMS slot.
    const int32_t tipoDoSlot = tipo == 1 ? No_TotalizadorECFIcms : No_TotalizadorECFIss;
    const Currency& aliquota = tipo == 1 ? Pc_Icms : Pc_Iss;
    int posicao = 0;
    // Takes the first slot whose kind and rate both match, since the loop ends as soon as posicao
    // leaves zero; with two equal slots the lower number wins. The rates are compared as exact
    // Currency values, without tolerance.
    for (int n = 1; n <= SlotsDoR03 && posicao == 0; ++n)
        if (ObVOEcf.obter(slot("Tp_T", n)).paraLong() == tipoDoSlot
            && ObVOEcf.obter(slot("Al_T", n)).paraCurrency() == aliquota)
            posicao = n;
    // The record name is empty, so the line builder yields just the code. Goods at 18.00 found in
    // slot 3 give 03T1800, the same 7-position form that R03 writes. When no slot matches, the
    // position stays 0 and the rate is still written.
    LinhaDeRegistro codigo(Classe, "ObterCodigoTotalizador", {});
    codigo.numero("posicao", posicao, 2)
        .literal(tipo == 1 ? QStringLiteral("T") : QStringLiteral("S"))
        .numero("aliquota", LinhaDeRegistro::centesimosAoPar(aliquota), 4);
    return codigo.pronta();
}

// The totalizer of an item: tax substitution and exempt goods by their
// situation; other goods by their ICMS rate and services by the company's ISS
// rate in the printer's slots. A product of no kind is counted as goods.
QString RegistrosDoECF::codigoDoTotalizador(const db::Recordset& rs, const VOECF& ObVOEcf)
{
    // Any kind but 2 is narrowed to 1, which is what the comparisons below and
    // ObterCodigoTotalizador rely on.
    const int32_t tipo = static_cast<int32_t>(inteiro(rs, "No_Tipo")) == 2 ? 2 : 1;
    const Variant situacao = rs.valor(QStringLiteral("No_SitTributaria"));
    // The situation is compared as text with its leading zero, so 60 would not match 060. Services
    // skip both tests and go straight to the slot search, as do goods with a null or different
    // situation.
    if (tipo == 1 && !situacao.ehNull() && situacao.paraString() == QLatin1String("060"))
        return QStringLiteral("F1");
    if (tipo == 1 && !situacao.ehNull() && situacao.paraString() == QLatin1String("040"))
        return QStringLiteral("I1");
    return ObterCodigoTotalizador(ObVOEcf, tipo, rs.valor(QStringLiteral("Tx_Icms")).paraCurrency(),
                                  rs.valor(QStringLiteral("Tx_Iss")).paraCurrency());
}

// One line per coupon. Cancelled coupons stay in the file with S in their flag, while R05 leaves
// out the items of such coupons.
bool RegistrosDoECF::geraRegistroR04(QString& Ds_Resultado, uint8_t No_Impressora, const QDateTime& Dt_Inicio,
                                     const QDateTime& Dt_Final, const QString& No_SerieFabricacao,
                                     const QString& Ds_LetraIndicativaMemoriaAdicional, const QString& Ds_ModeloECF,
                                     int32_t No_OrdemUsuario, int32_t& Qt_RegistrosR04)
{
    static constexpr const char* Membro = "geraRegistroR04";
    return gerar(
        Membro, Ds_Resultado, Qt_RegistrosR04, Escrita::Substituir,
        [&] {
            // The left join keeps coupons that name no registered customer, and the two COALESCE
            // calls turn their name and number into empty text. DISTINCT merges rows that are
            // equal in all the selected columns.
            return QStringLiteral("SELECT DISTINCT A.No_ContadorCupomFiscal, A.No_CupomFiscal, A.Dt_Emissao,\r"
                                  "       A.Vl_Total, A.Vl_DesAcr, A.Vl_TotalLiquido, A.Ic_Excluido,\r"
                                  "       COALESCE(C.Nm_Pessoa, '') AS Nm_Pessoa,\r"
                                  "       COALESCE(C.Cd_CgcCpf, '') AS Cd_CgcCpf\r"
                                  "FROM   CupomFiscal A\r"
                                  "       LEFT JOIN Pessoa C ON C.Cd_Pessoa = A.Cd_Cliente\r"
                                  "WHERE  %1"
                                  "ORDER BY A.No_CupomFiscal\r")
                .arg(daImpressoraNoPeriodo(QStringLiteral("A"), No_Impressora, Dt_Inicio, Dt_Final));
        },
        [&](const db::Recordset& rs, Linhas& linhas) {
            // One signed adjustment: a discount above zero, a surcharge below.
            const Currency ajuste = dinheiro(rs, "Vl_DesAcr");
            // The adjustment is split into two unsigned fields, of which at least one is zero. An
            // adjustment of 5.00 gives a discount of 500 and a surcharge of 0; one of -2.00 gives
            // 0 and 200. The sign is turned before rounding, so the helper receives a positive
            // amount.
            const int64_t desconto = ajuste > Currency() ? LinhaDeRegistro::centesimosAoPar(ajuste) : 0;
            const int64_t acrescimo = ajuste < Currency() ? LinhaDeRegistro::centesimosAoPar(-ajuste) : 0;
            LinhaDeRegistro r = inicioDaImpressora(Membro, QStringLiteral("R04"), No_SerieFabricacao,
                                                   Ds_LetraIndicativaMemoriaAdicional, Ds_ModeloECF);
            // The letter near the end is A for a surcharge and D otherwise, so a coupon with no
            // adjustment also says D. It depends on the same sign as the two amounts above and
            // must change with them. The cancelled surcharge is written as zero for every coupon.
            r.numero("No_OrdemUsuario", No_OrdemUsuario, 2)
                .numero("No_ContadorCupomFiscal", inteiro(rs, "No_ContadorCupomFiscal"), 6)
                .numero("No_CupomFiscal", inteiro(rs, "No_CupomFiscal"), 6)
                .data(dataDe(rs, "Dt_Emissao"))
                .numero("Vl_Total", LinhaDeRegistro::centesimosAoPar(dinheiro(rs, "Vl_Total")), 14)
                .numero("Vl_DesAcr", desconto, 13)
                .literal(QStringLiteral("V"))
                .numero("Vl_DesAcr", acrescimo, 13)
                .literal(QStringLiteral("V"))
                .numero("Vl_TotalLiquido", LinhaDeRegistro::centesimosAoPar(dinheiro(rs, "Vl_TotalLiquido")), 14)
                .literal(verdadeiro(rs, "Ic_Excluido") ? QStringLiteral("S") : QStringLiteral("N"))
                .numero("Vl_CancelamentoAcrescimo", 0, 13)
                .literal(ajuste < Currency() ? QStringLiteral("A") : QStringLiteral("D"))
                .texto(rs.valor(QStringLiteral("Nm_Pessoa")).paraString(), 40)
                .digitos(rs.valor(QStringLiteral("Cd_CgcCpf")).paraString(), 14);
            linhas.escrever(r);
        });
}

// One line per item of the coupons that were not cancelled. ObVOEcf supplies the printer's tax
// slots, from which codigoDoTotalizador works out the totalizer of the item.
bool RegistrosDoECF::geraRegistroR05(QString& Ds_Resultado, const VOECF& ObVOEcf, uint8_t No_Impressora,
                                     const QDateTime& Dt_Inicio, const QDateTime& Dt_Final,
                                     const QString& No_SerieFabricacao,
                                     const QString& Ds_LetraIndicativaMemoriaAdicional, const QString& Ds_ModeloECF,
                                     int32_t No_OrdemUsuario, int32_t& Qt_RegistrosR05)
{
    static constexpr const char* Membro = "geraRegistroR05";
    return gerar(
        Membro, Ds_Resultado, Qt_RegistrosR05, Escrita::Substituir,
        [&] {
            // Cancelled coupons are excluded by the test on A.Ic_Excluido, but a cancelled item
            // inside a valid coupon still comes through, and its own flag is what the line shows.
            // The company is joined because the ISS rate is kept there and not on the item.
            // Dt_Emissao takes part in the item join along with the coupon number, so both must
            // agree.
            return QStringLiteral("SELECT A.No_CupomFiscal, A.No_ContadorCupomFiscal, B.No_Item, B.Cd_Produto,\r"
                                  "       E.Nm_Produto, B.Qt_Unidade, E.Cd_Unidade, B.Vl_UnitTabela, B.Vl_AltAut,\r"
                                  "       B.Vl_AltDig, COALESCE(B.Vl_AltFinalCupom, 0) AS Vl_AltFinalCupom,\r"
                                  "       B.Vl_UnitVenda, E.No_Tipo, B.Tx_Icms, COALESCE(F.Tx_Iss, 0) AS Tx_Iss, B.No_SitTributaria,\r"
                                  "       B.Ic_Excluido, E.No_CalculoValorTotal, E.No_TipoProducao\r"
                                  "FROM   CupomFiscal A\r"
                                  "       INNER JOIN ItemCupomFiscal B\r"
                                  "          ON B.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria\r"
                                  "         AND B.No_Impressora = A.No_Impressora\r"
                                  "         AND B.No_CupomFiscal = A.No_CupomFiscal\r"
                                  "         AND B.Dt_Emissao = A.Dt_Emissao\r"
                                  "       INNER JOIN Produto E\r"
                                  "          ON E.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria\r"
                                  "         AND E.Cd_Produto = B.Cd_Produto\r"
                                  "       INNER JOIN EmpresaUsuaria F ON F.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria\r"
                                  "WHERE  %1"
                                  "  AND  A.Ic_Excluido = 0\r"
                                  "ORDER BY A.No_CupomFiscal, B.No_Item\r")
                .arg(daImpressoraNoPeriodo(QStringLiteral("A"), No_Impressora, Dt_Inicio, Dt_Final));
        },
        [&](const db::Recordset& rs, Linhas& linhas) {
            const Currency quantidade = dinheiro(rs, "Qt_Unidade");
            // The unit price's automatic, typed and coupon-final alterations:
            // a discount above zero, a surcharge below.
            const Currency alteracao = dinheiro(rs, "Vl_AltAut") + dinheiro(rs, "Vl_AltDig")
                                       + dinheiro(rs, "Vl_AltFinalCupom");
            // The three alterations are per unit, so their sum is multiplied by the quantity
            // before rounding. With 0.10 + 0.00 + 0.05 = 0.15 on 3 units, the discount is 0.45,
            // written as 45. Rounding the unit alteration first could lose or add a cent for each
            // unit.
            const int64_t desconto =
                alteracao > Currency() ? LinhaDeRegistro::centesimosDoProdutoAoPar(alteracao, quantidade) : 0;
            const int64_t acrescimo =
                alteracao < Currency() ? LinhaDeRegistro::centesimosDoProdutoAoPar(-alteracao, quantidade) : 0;
            // The coupon-final alteration is taken off the sale price here, and because a
            // surcharge is negative, subtracting it raises the total. With a price of 9.95, an
            // alteration of 0.05 and 3 units, the result is 9.90 x 3 = 29.70, or 2970.
            const int64_t liquido = LinhaDeRegistro::centesimosDoProdutoAoPar(
                dinheiro(rs, "Vl_UnitVenda") - dinheiro(rs, "Vl_AltFinalCupom"), quantidade);
            LinhaDeRegistro r = inicioDaImpressora(Membro, QStringLiteral("R05"), No_SerieFabricacao,
                                                   Ds_LetraIndicativaMemoriaAdicional, Ds_ModeloECF);
            // Quantity and table price are written in thousandths, so 1.5 units become 1500, while
            // discount, surcharge and total are in hundredths. After the cancellation flag comes a
            // run of 7 + 13 + 13 = 33 zeros that fills fields for which no value is computed. The
            // A/T and P/T letters follow the same tests as in geraRegistroP2.
            r.numero("No_OrdemUsuario", No_OrdemUsuario, 2)
                .numero("No_CupomFiscal", inteiro(rs, "No_CupomFiscal"), 6)
                .numero("No_ContadorCupomFiscal", inteiro(rs, "No_ContadorCupomFiscal"), 6)
                .numero("No_Item", inteiro(rs, "No_Item"), 3)
                .texto(rs.valor(QStringLiteral("Cd_Produto")).paraString(), 14)
                .texto(rs.valor(QStringLiteral("Nm_Produto")).paraString(), 100)
                .numero("Qt_Unidade", LinhaDeRegistro::milesimosAoPar(quantidade), 7)
                .texto(rs.valor(QStringLiteral("Cd_Unidade")).paraString(), 3)
                .numero("Vl_UnitTabela", LinhaDeRegistro::milesimosAoPar(dinheiro(rs, "Vl_UnitTabela")), 8)
                .numero("Vl_Desconto", desconto, 8)
                .numero("Vl_Acrescimo", acrescimo, 8)
                .numero("Vl_TotalLiquido", liquido, 14)
                .texto(codigoDoTotalizador(rs, ObVOEcf), 7)
                .literal(verdadeiro(rs, "Ic_Excluido") ? QStringLiteral("S") : QStringLiteral("N"))
                .literal(QStringLiteral("0").repeated(7 + 13 + 13))
                .literal(inteiro(rs, "No_CalculoValorTotal") == 1 ? QStringLiteral("A") : QStringLiteral("T"))
                .literal(inteiro(rs, "No_TipoProducao") == 1 ? QStringLiteral("P") : QStringLiteral("T"))
                .literal(QStringLiteral("33"));
            linhas.escrever(r);
        });
}

// ---- Other documents and payments ---------------------------------------------

bool RegistrosDoECF::geraRegistroR06(QString& Ds_Resultado, const VOECF&, uint8_t No_Impressora,
                                     const QDateTime& Dt_Inicio, const QDateTime& Dt_Final,
                                     const QString& No_SerieFabricacao,
                                     const QString& Ds_LetraIndicativaMemoriaAdicional, const QString& Ds_ModeloECF,
                                     int32_t No_OrdemUsuario, int32_t& Qt_RegistrosR06)
{
    static constexpr const char* Membro = "geraRegistroR06";
    return gerar(
        Membro, Ds_Resultado, Qt_RegistrosR06, Escrita::Substituir,
        [&] {
            // The log table is filtered by Dt_Emissao, passed explicitly at the end of the call.
            // The sort also starts with that date, and the document number settles the order
            // within it.
            return QStringLiteral("SELECT L.No_COO, L.No_ContadorGNF, L.No_ContadorGRG, L.No_ContadorCDC,\r"
                                  "       L.Ds_TipoDocumento, L.Dt_Inicio, L.Dt_Fim\r"
                                  "FROM   LogDocumentoEmitidoECF L\r"
                                  "WHERE  %1"
                                  "ORDER BY L.Dt_Emissao, L.No_COO\r")
                .arg(daImpressoraNoPeriodo(QStringLiteral("L"), No_Impressora, Dt_Inicio, Dt_Final, "Dt_Emissao"));
        },
        [&](const db::Recordset& rs, Linhas& linhas) {
            const QString tipo = textoDe(rs, "Ds_TipoDocumento");
            // A cash withdrawal or supply counts no management report.
            const int64_t grg = tipo == QLatin1String("CN") ? 0 : inteiro(rs, "No_ContadorGRG");
            // Date and time on the line both come from the moment the document ended, while
            // Dt_Emissao decides whether it belongs to the period. The two columns may therefore
            // differ for a document near the edge of the period.
            const QDateTime fimDoDocumento = dataDe(rs, "Dt_Fim");
            LinhaDeRegistro r = inicioDaImpressora(Membro, QStringLiteral("R06"), No_SerieFabricacao,
                                                   Ds_LetraIndicativaMemoriaAdicional, Ds_ModeloECF);
            r.numero("No_OrdemUsuario", No_OrdemUsuario, 2)
                .numero("No_COO", inteiro(rs, "No_COO"), 6)
                .numero("No_ContadorGNF", inteiro(rs, "No_ContadorGNF"), 6)
                .numero("No_ContadorGRG", grg, 6)
                .numero("No_ContadorCDC", inteiro(rs, "No_ContadorCDC"), 4)
                .texto(tipo, 2)
                .data(fimDoDocumento)
                .hora(fimDoDocumento);
            linhas.escrever(r);
        });
}

// One line per payment, drawn from two sources: the receipts of the coupons and the other
// documents in the printer's log.
bool RegistrosDoECF::geraRegistroR07(QString& Ds_Resultado, const VOECF&, uint8_t No_Impressora,
                                     const QDateTime& Dt_Inicio, const QDateTime& Dt_Final,
                                     const QString& No_SerieFabricacao,
                                     const QString& Ds_LetraIndicativaMemoriaAdicional, const QString& Ds_ModeloECF,
                                     int32_t No_OrdemUsuario, int32_t& Qt_RegistrosR07)
{
    static constexpr const char* Membro = "geraRegistroR07";
    return gerar(
        Membro, Ds_Resultado, Qt_RegistrosR07, Escrita::Substituir,
        [&] {
            // Column names come from the first SELECT, so the second must give its values in the
            // same order. A coupon has 0 as its GNF counter and a logged document 0 as its CCF
            // counter. UNION ALL keeps two equal payments of one coupon, which UNION would merge
            // into one. The sort uses positions, since the halves name their columns differently:
            // document number, GNF counter, payment name and amount. Negative receipts of coupons
            // are left out.
            return QStringLiteral(
                    "SELECT A.No_CupomFiscal AS No_ContadorCOO, A.No_ContadorCupomFiscal AS No_ContadorCCF,\r"
                    "       0 AS No_ContadorGNF, D.Nm_TipoRecebimento, C.Vl_Recebimento\r"
                    "FROM   CupomFiscal A\r"
                    "       INNER JOIN RecebimentoCupom B\r"
                    "          ON B.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria\r"
                    "         AND B.No_Impressora = A.No_Impressora\r"
                    "         AND B.No_CupomFiscal = A.No_CupomFiscal\r"
                    "         AND B.Dt_Emissao = A.Dt_Emissao\r"
                    "       INNER JOIN Recebimento C\r"
                    "          ON C.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria\r"
                    "         AND C.No_Recebimento = B.No_Recebimento\r"
                    "       INNER JOIN TipoRecebimento D ON D.Cd_TipoRecebimento = C.Cd_TipoRecebimento\r"
                    "WHERE  %1"
                    "  AND  C.Vl_Recebimento >= 0\r"
                    "UNION ALL\r"
                    "SELECT L.No_COO, 0, L.No_ContadorGNF, 'DINHEIRO', COALESCE(L.Vl_Documento, 0)\r"
                    "FROM   LogDocumentoEmitidoECF L\r"
                    "WHERE  %2"
                    "ORDER BY 1, 3, 4, 5\r")
                .arg(daImpressoraNoPeriodo(QStringLiteral("A"), No_Impressora, Dt_Inicio, Dt_Final),
                     daImpressoraNoPeriodo(QStringLiteral("L"), No_Impressora, Dt_Inicio, Dt_Final, "Dt_Emissao"));
        },
        [&](const db::Recordset& rs, Linhas& linhas) {
            LinhaDeRegistro r = inicioDaImpressora(Membro, QStringLiteral("R07"), No_SerieFabricacao,
                                                   Ds_LetraIndicativaMemoriaAdicional, Ds_ModeloECF);
            // The reversal pair that closes the line is constant, N followed by a zero amount, so
            // no row is reported here as reversed.
            r.numero("No_OrdemUsuario", No_OrdemUsuario, 2)
                .numero("No_ContadorCOO", inteiro(rs, "No_ContadorCOO"), 6)
                .numero("No_ContadorCCF", inteiro(rs, "No_ContadorCCF"), 6)
                .numero("No_ContadorGNF", inteiro(rs, "No_ContadorGNF"), 6)
                .texto(textoDe(rs, "Nm_TipoRecebimento"), 15)
                .numero("Vl_Recebimento", LinhaDeRegistro::centesimosAoPar(dinheiro(rs, "Vl_Recebimento")), 13)
                .literal(QStringLiteral("N"))
                .numero("Vl_Estorno", 0, 13);
            linhas.escrever(r);
        });
}

// ---- State file: printer days and coupon products ---------------------------

namespace {

// One of the connection's time-outs for a member's query, put back to the
// platform's value on leaving, errors included. The connection refuses its
// own time-out while open (3705), so that one changes only while closed.
class PrazoDaConsulta {
public:
    using Definir = void (db::Connection::*)(int);
    // The new value is set on construction, so the object has to be a named local declared before
    // the query. The caller passes the value to restore; the previous one is not read from the
    // connection. The connection is held by reference and must outlive the object.
    PrazoDaConsulta(db::Connection& conexao, Definir definir, int durante, int depois, bool soFechada)
        : m_conexao(conexao), m_definir(definir), m_depois(depois), m_soFechada(soFechada)
    {
        definirSePuder(durante);
    }
    // Runs when the scope ends, after the query's result has been obtained for the return, and
    // also when the query throws.
    ~PrazoDaConsulta() { definirSePuder(m_depois); }
    // Copying is forbidden because a copy would restore the time-out as soon as it was destroyed,
    // perhaps while the query was still to run.
    PrazoDaConsulta(const PrazoDaConsulta&) = delete;
    PrazoDaConsulta& operator=(const PrazoDaConsulta&) = delete;

private:
    void definirSePuder(int segundos)
    {
        // The state is read at each call and not remembered, so with m_soFechada the change on
        // entry and the one on exit are decided separately.
        if (!m_soFechada || m_conexao.State() == db::adStateClosed)
            (m_conexao.*m_definir)(segundos);
    }

    db::Connection& m_conexao;
    // Pointer to the setter, which lets one class serve both setCommandTimeout and
    // setConnectionTimeout.
    Definir m_definir;
    int m_depois;
    bool m_soFechada;
};

// The coupon item joined to its coupon, the product of its own company and,
// when asked, its printer.
const char* const ItemComCupom = "       INNER JOIN CupomFiscal C\r"
                                 "          ON C.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria\r"
                                 "         AND C.No_Impressora = I.No_Impressora\r"
                                 "         AND C.No_CupomFiscal = I.No_CupomFiscal\r"
                                 "         AND C.Dt_Emissao = I.Dt_Emissao\r";
// Holds just the ON part, so each query chooses INNER or LEFT JOIN itself. It must be inserted
// straight after the line that joins Produto as P, and the item must have the alias I.
const char* const ProdutoDoItem = "          ON P.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria\r"
                                  "         AND P.Cd_Produto = I.Cd_Produto\r";
// The same arrangement for the printer: it follows the join of ECF under the alias E.
// ItemComCupom, in contrast, brings its own JOIN and can stand after any complete join.
const char* const ImpressoraDoItem = "          ON E.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria\r"
                                     "         AND E.No_Impressora = I.No_Impressora\r";

// Turns an integer count of hundredths back into Currency by whole-number arithmetic, so no
// rounding occurs: 1234 becomes 12.34. In this code it receives totals in cents, which then enter
// the base and tax products.
Currency percentual(int64_t centesimos)
{
    return Currency::deUnidades(centesimos * (Currency::Escala / 100));
}

// Field "tax status or rate" of 60D, 60I and 60R by the item's No_TribIcms.
// A code the table lacks would shorten the line, so it is refused naming the
// record and the product.
void tributacaoDoItem(LinhaDeRegistro& r, const char* membro, const char* registro, const db::Recordset& rs,
                      bool vazioTributado)
{
    // The row must offer No_TribIcms, Tx_Icms and Cd_Produto. The code is handled as text because
    // it can be a hyphen or empty, and the null state is read from the raw value, as it decides
    // both a branch and the wording of the refusal.
    const QString codigo = textoDe(rs, "No_TribIcms");
    const bool nulo = rs.valor(QStringLiteral("No_TribIcms")).ehNull();
    // Codes 0 and 2 write the rate, 18.00 as 1800; the other accepted codes write a letter or ISS
    // in the same four positions. An empty code counts as taxed when vazioTributado is set, which
    // 60I does and 60D and 60R do not. A null code is refused in either case.
    if (codigo == QLatin1String("0") || codigo == QLatin1String("2") || (vazioTributado && !nulo && codigo.isEmpty()))
        r.numero("Tx_Icms", LinhaDeRegistro::centesimosAcima(dinheiro(rs, "Tx_Icms")), 4);
    else if (codigo == QLatin1String("4"))
        r.texto(QStringLiteral("I"), 4);
    else if (codigo == QLatin1String("5") || codigo == QLatin1String("8"))
        r.texto(QStringLiteral("N"), 4);
    else if (codigo == QLatin1String("6"))
        r.texto(QStringLiteral("F"), 4);
    else if (codigo == QLatin1String("-"))
        r.texto(QStringLiteral("ISS"), 4);
    else
        lancarRecusa(ErroNumero::RegraDeNegocio, Classe, membro,
                     QStringLiteral("Erro na geração do Registro %1, o produto %2 tem a tributação de ICMS \"%3\", "
                                    "que o registro não prevê")
                         .arg(QLatin1String(registro), textoDe(rs, "Cd_Produto"),
                              nulo ? QStringLiteral("nula") : codigo));
}

struct TotaisDosItens {
    // Sum of the item values in whole cents, after each item has been rounded.
    int64_t centavos = 0;
    // Sum of the item quantities in thousandths, so 1.5 units count as 1500.
    int64_t milesimos = 0;
};

// The items' value, each rounded to the cent, and their quantity, each to the
// thousandth, halves to the even digit; the set is left on its first row,
// whose rates the line takes.
TotaisDosItens totaisDosItens(db::Recordset& itens)
{
    TotaisDosItens totais;
    for (; !itens.Eof(); itens.MoveNext()) {
        const Currency quantidade = dinheiro(itens, "Qt_Unidade");
        // Rounding item by item is not the same as rounding the sum. Two items of 0.5 x 0.25 =
        // 0.125 give 12 + 12 = 24 cents, while their joint value of 0.25 would give 25. Moving the
        // rounding out of the loop would change the totals on the records.
        totais.centavos += LinhaDeRegistro::centesimosDoProdutoAoPar(quantidade, dinheiro(itens, "Vl_UnitVenda"));
        totais.milesimos += LinhaDeRegistro::milesimosAoPar(quantidade);
    }
    // The loop has run past the end, and the callers go on to read the date, the rates and the tax
    // code from this same set. Without the return to the first row there would be no current row
    // to read.
    itens.MoveFirst();
    return totais;
}

// At least one cent where the base rate is above zero.
int64_t umCentavoAoMenos(int64_t centavos, const Currency& Tx_BaseCalculo)
{
    // For a value of 0.02, a base rate of 100 and a tax rate of 18, the tax is 0.0036, which
    // rounds to 0 and is raised to 1. With a base rate of zero the figure passes unchanged. The
    // test looks at the base rate even when the figure is the tax.
    return Tx_BaseCalculo > Currency() && centavos < 1 ? 1 : centavos;
}

}  // namespace

// Lists the days and printers that have coupon items in the period, one row for each pair thanks
// to the GROUP BY. A day and a printer number are what the 60M, 60A, 60D and 60I members take as
// arguments.
db::Recordset RegistrosDoECF::rsRegistro60CF(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    static constexpr const char* Membro = "rsRegistro60CF";
    return protegerMembroDAL(sistema(), Classe, Membro, [&] {
        // ImpressoraDoItem comes first among the fragments because it completes the join of ECF
        // left open just before it; ItemComCupom then adds the coupon, whose date the conditions
        // use.
        const QString sql = QStringLiteral("SELECT C.Dt_Movimento, E.No_Serie, I.No_Impressora\r"
                                           "FROM   ItemCupomFiscal I\r"
                                           "       INNER JOIN ECF E\r%1%2"
                                           "WHERE  C.Cd_PessoaUsuaria = %3\r"
                                           "  AND  %4\r"
                                           "GROUP BY C.Dt_Movimento, E.No_Serie, I.No_Impressora\r"
                                           "ORDER BY I.No_Impressora, C.Dt_Movimento\r")
                                .arg(QLatin1String(ImpressoraDoItem), QLatin1String(ItemComCupom), empresaUsuaria(),
                                     entre(QStringLiteral("C.Dt_Movimento"), Dt_Inicial, Dt_Final));
        // The command time-out is 120 during the query and 30 afterwards. The last argument is
        // false, so it is changed whether or not the connection is open. The object has to stay
        // alive until consultar has returned.
        PrazoDaConsulta prazo(ObVOSistema().ConnectionDb(), &db::Connection::setCommandTimeout, 120, 30, false);
        return consultar(Membro, sql);
    });
}

// Source of 60M and 60A. The same date is given as both ends of the period, which limits it to one
// day. There may be several maps for that day, sorted then by reduction counter. The inner join
// leaves out a map whose printer is not registered, since the line needs its serial number.
db::Recordset RegistrosDoECF::mapasDoDia(const char* membro, const QDateTime& Dt_Emissao, uint8_t No_Impressora)
{
    return consultar(membro, QStringLiteral("SELECT M.*, E.No_Serie\r"
                                            "FROM   MapaResumoECF M\r"
                                            "       INNER JOIN ECF E\r"
                                            "          ON E.Cd_PessoaUsuaria = M.Cd_PessoaUsuaria\r"
                                            "         AND E.No_Impressora = M.No_Impressora\r"
                                            "WHERE  M.Cd_PessoaUsuaria = %1\r"
                                            "  AND  M.No_Impressora = %2\r"
                                            "  AND  %3\r"
                                            "ORDER BY M.Dt_Movimento, M.Qt_ContReducoes\r")
                                 .arg(empresaUsuaria(), DALModulo::IntToSql(No_Impressora, false),
                                      entre(QStringLiteral("M.Dt_Movimento"), Dt_Emissao, Dt_Emissao)));
}

bool RegistrosDoECF::geraRegistro60_CF_M(const QDateTime& Dt_Emissao, uint8_t No_Impressora, QString& Ds_Resultado,
                                         int32_t& Qt_Registros60M)
{
    static constexpr const char* Membro = "geraRegistro60_CF_M";
    return gerar(
        Membro, Ds_Resultado, Qt_Registros60M, Escrita::Acrescentar,
        [&] { return mapasDoDia(Membro, Dt_Emissao, No_Impressora); },
        [&](const db::Recordset& rs, Linhas& linhas) {
            // The final grand total is used twice, as a field of its own and to work out the day's
            // gross sale: 1500.00 less an initial 1200.00 gives 300.00, written as 30000.
            const Currency final = dinheiro(rs, "Vl_GTotalFinal");
            LinhaDeRegistro r(Classe, Membro, QStringLiteral("60M"));
            // A counter the line cannot do without.
            const auto contador = [&](const char* coluna, int largura) {
                const Variant v = rs.valor(QLatin1String(coluna));
                // The raw value is checked before it is converted, so a missing counter is refused
                // by exigido and does not reach the line as a number.
                r.exigido(v, largura);
                r.zeros(QString::number(v.paraLong()), largura);
            };
            // Fields after the date take 20 + 3 + 2 + 6 + 6 + 6 + 3 + 16 + 16 + 37 = 115
            // positions. The blanks at the end bring the line to the same length as 60A, 60D and
            // 60I, so a change of width needs an equal change in the filler.
            r.data(Dt_Emissao).texto(textoDe(rs, "No_Serie"), 20);
            contador("No_Impressora", 3);
            r.literal(QStringLiteral("2D"));
            contador("No_CupomFiscalInicial", 6);
            contador("No_CupomFiscalFinal", 6);
            contador("Qt_ContReducoes", 6);
            contador("Qt_ContOperacoes", 3);
            r.numero("Vl_GTotalFinal", LinhaDeRegistro::centesimosAcima(final - dinheiro(rs, "Vl_GTotalInicial")), 16)
                .numero("Vl_GTotalFinal", LinhaDeRegistro::centesimosAcima(final), 16)
                .texto({}, 37);
            linhas.escrever(r);
        });
}

namespace {

struct TotalizadorFixo {
    const char* codigo;
    const char* coluna;
};
// The order of the entries is the order of the lines. No query has to follow a change here,
// because mapasDoDia selects all the columns of the map, but the column must exist in
// MapaResumoECF.
const TotalizadorFixo totalizadoresDoDia[] = {{"F", "Vl_SubTrib"},       {"I", "Vl_Isentas"},
                                              {"N", "Vl_NaoIncidencia"}, {"CANC", "Vl_Cancelamentos"},
                                              {"DESC", "Vl_Descontos"},  {"ISS", "Vl_Servicos"}};
// Number of slots read from the daily map. It is kept apart from SlotsDoR03, which describes the
// columns of ReducaoZ.
constexpr int SlotsDo60A = 16;

}  // namespace

// Writes one line per totalizer of the day with an amount above zero: first the fixed ones, then
// the ICMS slots. Each line written adds to the count, unlike R03, where a whole reduction counts
// once.
bool RegistrosDoECF::geraRegistro60_CF_A(const QDateTime& Dt_Emissao, uint8_t No_Impressora, QString& Ds_Resultado,
                                         int32_t& Qt_Registros60A)
{
    static constexpr const char* Membro = "geraRegistro60_CF_A";
    return gerar(
        Membro, Ds_Resultado, Qt_Registros60A, Escrita::Acrescentar,
        [&] { return mapasDoDia(Membro, Dt_Emissao, No_Impressora); },
        [&](const db::Recordset& rs, Linhas& linhas) {
            // The amount and, of a tax slot, the rate must be there: the
            // line would be short without them.
            const auto linha = [&](const std::function<void(LinhaDeRegistro&)>& codigo, const Variant& valor) {
                LinhaDeRegistro r(Classe, Membro, QStringLiteral("60A"));
                r.data(Dt_Emissao).texto(textoDe(rs, "No_Serie"), 20);
                codigo(r);
                // The amount is demanded before it is compared, so a null amount is refused while
                // a zero one passes on to be skipped.
                r.exigido(valor, 12);
                const Currency quantia = valor.paraCurrency();
                // Nothing is written for a zero or negative amount, and the line begun above is
                // simply dropped. The code callback has already run by then, so a slot's missing
                // rate is refused even when its amount is zero.
                if (quantia <= Currency())
                    return;
                r.numero("Vl_Totalizador", LinhaDeRegistro::centesimosAcima(quantia), 12).texto({}, 79);
                linhas.escrever(r);
            };
            for (const TotalizadorFixo& t : totalizadoresDoDia)
                linha([&](LinhaDeRegistro& r) { r.texto(QLatin1String(t.codigo), 4); },
                      rs.valor(QLatin1String(t.coluna)));
            for (int n = 1; n <= SlotsDo60A; ++n) {
                const Variant tipo = rs.valor(slot("Tp_T", n));
                // A slot with no kind, or of a kind other than ICMS, is passed over without a
                // refusal and without asking for its rate or amount.
                if (tipo.ehNull() || tipo.paraLong() != No_TotalizadorECFIcms)
                    continue;
                const Variant aliquota = rs.valor(slot("Al_T", n));
                linha(
                    [&](LinhaDeRegistro& r) {
                        // The four positions hold the slot's rate, 18.00 as 1800, in the same
                        // place where the fixed totalizers have their letters.
                        r.exigido(aliquota, 4).numero(qPrintable(slot("Al_T", n)),
                                                      LinhaDeRegistro::centesimosAcima(aliquota.paraCurrency()), 4);
                    },
                    rs.valor(slot("Vl_T", n)));
            }
        });
}

db::Recordset RegistrosDoECF::itensDoProdutoNoDia(const char* membro, const QDateTime& Dt_Emissao,
                                                  const db::Recordset& grupo)
{
    // In SQL a comparison with NULL is not true for any row, so a group with no tax code needs IS
    // NULL; with the equals sign its items would not be found. Any other code is turned into a
    // text literal by the dialect of the connected database.
    const Variant tributacao = grupo.valor(QStringLiteral("No_TribIcms"));
    const QString daTributacao = tributacao.ehNull() ? QStringLiteral("I.No_TribIcms IS NULL")
                                                     : QStringLiteral("I.No_TribIcms = ")
                                                           + DialetoSql::de(ObVOSistema().ConnectionDb().motor()).text(tributacao.paraString());
    // This concerns the connection time-out, 60 during the query and 15 afterwards, and the last
    // argument limits both changes to a closed connection.
    PrazoDaConsulta prazo(ObVOSistema().ConnectionDb(), &db::Connection::setConnectionTimeout, 60, 15, true);
    // Fetches the items behind one group of 60D, with the same day, printer, product and tax code.
    // The sort matters beyond appearance: the first row supplies the date, the rates and the tax
    // code of the line.
    return consultar(membro, QStringLiteral("SELECT I.Cd_Produto, I.No_Impressora, C.Dt_Movimento, P.Nm_Produto,\r"
                                            "       I.No_TribIcms, I.Qt_Unidade, I.Vl_UnitVenda,\r"
                                            "       I.Tx_BaseCalculo, I.Tx_Icms\r"
                                            "FROM   ItemCupomFiscal I\r"
                                            "       LEFT JOIN Produto P\r%1%2"
                                            "WHERE  I.Cd_PessoaUsuaria = %3\r"
                                            "  AND  %4\r"
                                            "  AND  I.No_Impressora = %5\r"
                                            "  AND  I.Cd_Produto = %6\r"
                                            "  AND  %7\r"
                                            "ORDER BY C.Dt_Movimento, I.No_CupomFiscal, I.Dt_Emissao, I.No_Item\r")
                                 .arg(QLatin1String(ProdutoDoItem), QLatin1String(ItemComCupom), empresaUsuaria(),
                                      entre(QStringLiteral("C.Dt_Movimento"), Dt_Emissao, Dt_Emissao),
                                      obrigatorio(grupo, "No_Impressora"), obrigatorio(grupo, "Cd_Produto"),
                                      daTributacao));
}

// One line per product and tax code sold on the printer that day. The outer query finds the groups
// and the row callback fetches the items of each, so the number of queries grows with the number
// of groups.
bool RegistrosDoECF::geraRegistro60_CF_D(const QDateTime& Dt_Emissao, uint8_t No_Impressora, QString& Ds_Resultado,
                                         int32_t& Qt_Registros60D)
{
    static constexpr const char* Membro = "geraRegistro60_CF_D";
    return gerar(
        Membro, Ds_Resultado, Qt_Registros60D, Escrita::Acrescentar,
        [&] {
            const QString sql =
                QStringLiteral(
                    "SELECT I.Cd_Produto, C.Dt_Movimento, I.No_TribIcms, P.No_Tipo, I.No_Impressora, E.No_Serie\r"
                    "FROM   ItemCupomFiscal I\r"
                    "       LEFT JOIN Produto P\r%1"
                    "       LEFT JOIN ECF E\r%2%3"
                    "WHERE  C.Cd_PessoaUsuaria = %4\r"
                    "  AND  C.No_Impressora = %5\r"
                    "  AND  %6\r"
                    "  AND  P.No_Tipo = 1\r"
                    "GROUP BY I.Cd_Produto, C.Dt_Movimento, I.No_TribIcms, P.No_Tipo, I.No_Impressora, E.No_Serie\r"
                    "ORDER BY I.Cd_Produto, C.Dt_Movimento, I.No_Impressora, COALESCE(I.No_TribIcms, '')\r")
                    .arg(QLatin1String(ProdutoDoItem), QLatin1String(ImpressoraDoItem), QLatin1String(ItemComCupom),
                         empresaUsuaria(), DALModulo::IntToSql(No_Impressora, false),
                         entre(QStringLiteral("C.Dt_Movimento"), Dt_Emissao, Dt_Emissao));
            PrazoDaConsulta prazo(ObVOSistema().ConnectionDb(), &db::Connection::setConnectionTimeout, 60, 15, true);
            return consultar(Membro, sql);
        },
        [&](const db::Recordset& grupos, Linhas& linhas) {
            db::Recordset itens = itensDoProdutoNoDia(Membro, Dt_Emissao, grupos);
            // The totals must be taken before anything else is read from itens, because
            // totaisDosItens walks the whole set and leaves it on the first row.
            const TotaisDosItens totais = totaisDosItens(itens);
            // The base and the tax start from the total already rounded to cents, so they agree
            // with the value printed on the same line.
            const Currency valor = percentual(totais.centavos);
            const Currency base = dinheiro(itens, "Tx_BaseCalculo");
            LinhaDeRegistro r(Classe, Membro, QStringLiteral("60D"));
            // The serial number and product come from the group, while the date and rates come
            // from its first item. After the date, the widths add up to 20 + 14 + 13 + 16 + 16 + 4
            // + 13 + 19 = 115, as in 60M. Both base and tax are raised to one cent when the base
            // rate is above zero.
            r.data(dataDe(itens, "Dt_Movimento"))
                .texto(textoDe(grupos, "No_Serie"), 20)
                .texto(obrigatorio(grupos, "Cd_Produto"), 14)
                .numero("Qt_Unidade", totais.milesimos, 13)
                .numero("Vl_Total", totais.centavos, 16)
                .numero("Vl_BaseCalculo", umCentavoAoMenos(LinhaDeRegistro::produto(100, {valor, base}, 1, false), base),
                        16);
            tributacaoDoItem(r, Membro, "60D", itens, false);
            r.numero("Vl_Icms",
                     umCentavoAoMenos(
                         LinhaDeRegistro::produto(100, {valor, base, dinheiro(itens, "Tx_Icms")}, 2, false), base),
                     13)
                .texto({}, 19);
            linhas.escrever(r);
        });
}

// One line per item, without the grouping of 60D, so each line uses the rates of its own row and
// no second query is needed.
bool RegistrosDoECF::geraRegistro60_CF_I(const QDateTime& Dt_Emissao, uint8_t No_Impressora, QString& Ds_Resultado,
                                         int32_t& Qt_Registros60I)
{
    static constexpr const char* Membro = "geraRegistro60_CF_I";
    return gerar(
        Membro, Ds_Resultado, Qt_Registros60I, Escrita::Acrescentar,
        [&] {
            // Both product and printer are inner joined, so an item lacking either is left out;
            // 60D keeps an item whose printer is missing.
            return QStringLiteral("SELECT C.Dt_Movimento, I.No_Impressora, I.No_CupomFiscal, I.No_Item, "
                                  "I.Cd_Produto,\r"
                                  "       I.Qt_Unidade, I.Vl_UnitVenda, I.Tx_BaseCalculo, I.Tx_Icms, I.No_TribIcms,\r"
                                  "       P.No_Tipo, E.No_Serie\r"
                                  "FROM   ItemCupomFiscal I\r"
                                  "       INNER JOIN Produto P\r%1"
                                  "       INNER JOIN ECF E\r%2%3"
                                  "WHERE  I.Cd_PessoaUsuaria = %4\r"
                                  "  AND  %5\r"
                                  "  AND  I.No_Impressora = %6\r"
                                  "  AND  P.No_Tipo = 1\r"
                                  "ORDER BY C.Dt_Movimento, I.No_CupomFiscal, I.Dt_Emissao, I.No_Item\r")
                .arg(QLatin1String(ProdutoDoItem), QLatin1String(ImpressoraDoItem),
                     QLatin1String(ItemComCupom), empresaUsuaria(),
                     entre(QStringLiteral("C.Dt_Movimento"), Dt_Emissao, Dt_Emissao),
                     DALModulo::IntToSql(No_Impressora, false));
        },
        [&](const db::Recordset& rs, Linhas& linhas) {
            const Currency quantidade = dinheiro(rs, "Qt_Unidade");
            const Currency unitario = dinheiro(rs, "Vl_UnitVenda");
            const Currency base = dinheiro(rs, "Tx_BaseCalculo");
            LinhaDeRegistro r(Classe, Membro, QStringLiteral("60I"));
            // The third argument of produto follows the number of rates among the factors: 0 for a
            // quantity or a price, 1 with the base rate, 2 when the ICMS rate joins it. Base and
            // tax are computed from quantity and price directly, not from a rounded item value.
            // The widths after the date again make 115: 20 + 2 + 6 + 3 + 14 + 13 + 13 + 12 + 4 +
            // 12 + 16.
            r.data(dataDe(rs, "Dt_Movimento"))
                .texto(textoDe(rs, "No_Serie"), 20)
                .literal(QStringLiteral("2D"))
                .zeros(obrigatorio(rs, "No_CupomFiscal"), 6)
                .zeros(obrigatorio(rs, "No_Item"), 3)
                .texto(obrigatorio(rs, "Cd_Produto"), 14)
                .numero("Qt_Unidade", LinhaDeRegistro::produto(1000, {quantidade}, 0, false), 13)
                .numero("Vl_UnitVenda", LinhaDeRegistro::produto(1000, {unitario}, 0, false), 13)
                .numero("Vl_BaseCalculo", LinhaDeRegistro::produto(100, {quantidade, unitario, base}, 1, false), 12);
            // The true flag accepts an empty tax code as taxed, which is particular to this
            // record.
            tributacaoDoItem(r, Membro, "60I", rs, true);
            r.numero("Vl_Icms",
                     LinhaDeRegistro::produto(100, {quantidade, unitario, base, dinheiro(rs, "Tx_Icms")}, 2, false), 12)
                .texto({}, 16);
            linhas.escrever(r);
        });
}

bool RegistrosDoECF::geraRegistro60_CF_R(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final, QString& Ds_Resultado,
                                         int32_t& Qt_Registros60R)
{
    static constexpr const char* Membro = "geraRegistro60_CF_R";
    // The count is cleared before gerar starts, so it is zero even if the query is refused.
    Qt_Registros60R = 0;
    // Declared outside the callbacks because both need it: the first fills it and the second reads
    // it for each product. The query callback therefore has to run before any row callback.
    QString periodo;
    return gerar(
        Membro, Ds_Resultado, Qt_Registros60R, Escrita::Acrescentar,
        [&] {
            periodo = entre(QStringLiteral("C.Dt_Movimento"), Dt_Inicial, Dt_Final);
            return QStringLiteral("SELECT I.Cd_Produto\r"
                                  "FROM   ItemCupomFiscal I\r"
                                  "       INNER JOIN Produto P\r%1%2"
                                  "WHERE  I.Cd_PessoaUsuaria = %3\r"
                                  "  AND  P.No_Tipo = 1\r"
                                  "  AND  %4\r"
                                  "GROUP BY I.Cd_Produto\r"
                                  "ORDER BY I.Cd_Produto\r")
                .arg(QLatin1String(ProdutoDoItem), QLatin1String(ItemComCupom), empresaUsuaria(), periodo);
        },
        [&](const db::Recordset& produtos, Linhas& linhas) {
            // Takes in all the printers of the company and all the tax codes, since the record
            // summarises the product over the whole period. It must use the same period text as
            // the outer query, or a listed product could come back with no items.
            db::Recordset itens = consultar(
                Membro, QStringLiteral("SELECT I.Cd_Produto, I.No_Impressora, C.Dt_Movimento, P.Nm_Produto,\r"
                                       "       I.No_TribIcms, P.No_Tipo, I.Qt_Unidade, I.Vl_UnitVenda,\r"
                                       "       I.Tx_BaseCalculo, I.Tx_Icms\r"
                                       "FROM   ItemCupomFiscal I\r"
                                       "       LEFT JOIN Produto P\r%1%2"
                                       "WHERE  I.Cd_PessoaUsuaria = %3\r"
                                       "  AND  %4\r"
                                       "  AND  I.Cd_Produto = %5\r"
                                       "ORDER BY C.Dt_Movimento, I.No_Impressora, I.No_CupomFiscal, I.Dt_Emissao, "
                                       "I.No_Item\r")
                            .arg(QLatin1String(ProdutoDoItem), QLatin1String(ItemComCupom), empresaUsuaria(), periodo,
                                 obrigatorio(produtos, "Cd_Produto")));
            const TotaisDosItens totais = totaisDosItens(itens);
            LinhaDeRegistro r(Classe, Membro, QStringLiteral("60R"));
            // The month and year are those of the earliest item, as the items are sorted by
            // movement date, and the base rate and tax code come from that same item. A period
            // that spans two months thus gives one line per product, under the first month in
            // which it was sold.
            r.literal(dataDe(itens, "Dt_Movimento").date().toString(QStringLiteral("MMyyyy")))
                .texto(obrigatorio(produtos, "Cd_Produto"), 14)
                .numero("Qt_Unidade", totais.milesimos, 13)
                .numero("Vl_Total", totais.centavos, 16)
                .numero("Vl_BaseCalculo",
                        LinhaDeRegistro::produto(100, {percentual(totais.centavos), dinheiro(itens, "Tx_BaseCalculo")},
                                                 1, false),
                        16);
            tributacaoDoItem(r, Membro, "60R", itens, false);
            // The line has a six-digit month and no serial number, so the filler is longer: 6 + 14
            // + 13 + 16 + 16 + 4 + 54 = 123 positions after the record name, which equals an
            // eight-digit date plus the 115 of the other 60 records.
            r.texto({}, 54);
            linhas.escrever(r);
        });
}

