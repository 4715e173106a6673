/*
 * Stores fiscal coupons and runs the SQL for their items, receipts, billing and invoice marks. The
 * record in ObVO supplies the four key values, which condicaoDoCupom turns into the condition that
 * the statements about one coupon share; several writing methods call exigirChave first to refuse
 * an incomplete key. Incluir and depoisDeAlterar finish by bringing the receipts to the coupon's
 * cash shift, which works only once the coupon row is stored. ConsultarItens keeps its last result
 * in m_itens, and the writes of the coupon row mark it stale. The list queries take codes or
 * filters as arguments and return detached sets.
 */
#include "DALCupomFiscal.h"

#include "Currency.h"
#include "DALModulo.h"
#include "Data.h"
#include "DialetoSql.h"
#include "Erro.h"
#include "Recordset.h"
#include "VORecebimentoCupom.h"
#include "VOSistema.h"

#include <utility>

using namespace DALModulo;

namespace {

// The columns that identify one coupon. condicaoDoCupom spells out the same four by hand, so a
// change to the key has to be made in both places.
const QStringList chaveDoCupom{"Cd_PessoaUsuaria", "No_Impressora", "No_CupomFiscal", "Dt_Emissao"};

// For values that go into comparisons and counters: the false keeps a 0 as 0 instead of Null, and
// a comparison with Null would match no row.
QString inteiro(int32_t valor)
{
    return IntToSql(valor, false);
}

// A comma-separated list of integer codes for an IN (...) condition, each
// code rewritten from its integer value so that nothing else reaches the
// statement.
QString listaDeCodigos(const QString& lista)
{
    QStringList codigos;
    // "12, 07,3" becomes "12, 7, 3". An empty list still yields one empty part, which fails to
    // convert, so it is refused and an empty IN () is never built; "12,,3" is refused for the same
    // reason.
    for (const QString& parte : lista.split(QLatin1Char(','))) {
        bool ok = false;
        const qlonglong codigo = parte.trimmed().toLongLong(&ok);
        // Also reached by a number too large for 64 bits, since toLongLong reports overflow
        // through ok. One bad part refuses the whole list, and the message shows the list as it
        // was given.
        if (!ok)
            throw Erro(ErroNumero::ArgumentoInvalido,
                       QStringLiteral("Lista de códigos inválida: %1").arg(lista));
        codigos << QString::number(codigo);
    }
    return codigos.join(QStringLiteral(", "));
}

}  // namespace

// The one key serves every use. It is copied from a constant built during static initialization,
// so no object of this class may be created by a static initializer of another source file.
DALCupomFiscal::DALCupomFiscal() : DAL("DALCupomFiscal", "CupomFiscal", {{chaveDoCupom}}) {}

DALCupomFiscal::~DALCupomFiscal() = default;

// ---- The coupon row ------------------------------------------------------

bool DALCupomFiscal::chaveCompleta() const
{
    // Zero counts as "not given" in each of the four parts, so one missing part is enough to make
    // the key incomplete.
    const VOCupomFiscal& v = ObVO();
    return v.Cd_PessoaUsuaria != 0 && v.No_Impressora != 0 && v.No_CupomFiscal != 0 && !Data::ehZero(v.Dt_Emissao());
}

// Guards the statements that would otherwise run with a partial key. With restaurar the record is
// reset before the refusal, as Excluir, GravarConsumoCombustivel and AlterarParaFaturado ask;
// ExcluirRecebimentos and AssociarANotaFiscal pass false and leave the caller's record as it was.
void DALCupomFiscal::exigirChave(const char* membro, bool restaurar)
{
    if (chaveCompleta())
        return;
    // The reset has to come first, because recusar does not come back to this method.
    if (restaurar)
        ObVO().Default();
    recusar(ErroNumero::ChaveNaoInformada, membro);
}

// Gives the four key comparisons without a leading WHERE or AND and with a closing line break, so
// callers put it straight after WHERE and may add further AND lines. Alias "A" gives
// "A.Cd_PessoaUsuaria = 1 AND A.No_Impressora = 2" and so on; an empty alias gives bare column
// names, as an UPDATE of a single table needs.
QString DALCupomFiscal::condicaoDoCupom(const QString& alias) const
{
    const VOCupomFiscal& v = ObVO();
    const QString p = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    // The prefix is %1 and fills four places at once. The date is written without its time, so a
    // time of day in the record does not stop the match.
    return QStringLiteral("%1Cd_PessoaUsuaria = %2\r  AND %1No_Impressora = %3\r  AND %1No_CupomFiscal = %4\r"
                          "  AND %1Dt_Emissao = %5\r")
        .arg(p, inteiro(v.Cd_PessoaUsuaria), inteiro(v.No_Impressora), inteiro(v.No_CupomFiscal),
             DateSemHoraToSql(v.Dt_Emissao()));
}

db::Recordset DALCupomFiscal::abrirDaChave(const QStringList& chave) const
{
    // The lock clause is added only while m_bloquearLeitura is set; otherwise the read is a plain
    // one.
    return abrirPelaChave(tabela(), chave, m_bloquearLeitura ? travaNaTransacao() : QString());
}

db::Recordset DALCupomFiscal::abrirPelaChave(const QString& tabela, const QStringList& chave,
                                             const QString& fim) const
{
    // fim goes after the complete SELECT, so it may hold only what SQL allows at the end of a
    // statement, such as a lock clause.
    return abrir(sqlSelect2(ObVOSistema(), tabela, ObVO(), {}, chave, false) + fim);
}

// An empty commitment is no commitment: the column's foreign key takes Null.
void DALCupomFiscal::completarLinha(db::Recordset& rs)
{
    // A text made only of spaces counts as empty too.
    if (ObVO().Id_Empenho.trimmed().isEmpty())
        rs.Fields(QStringLiteral("Id_Empenho")).setValue(Variant::null());
}

// The shift correction compares receipts with the coupon row in the database, so it belongs after
// the update, not before. The cached items are marked stale because the record may now stand for
// different data.
void DALCupomFiscal::depoisDeAlterar()
{
    corrigirCaixaRecebimentoDiferenteCaixaCupom();
    m_itensAtualizados = false;
}

void DALCupomFiscal::Excluir()
{
    protegido("Excluir", [&] {
        exigirChave("Excluir", true);
        // Uses sqlIndicadorExcluido where ExcluirRecebimentos uses sqlDelete: the coupon queries
        // here that test Ic_Excluido = 0 rely on that mark. Receipts are not touched;
        // ExcluirRecebimentos handles them separately.
        executar(sqlIndicadorExcluido(ObVOSistema(), tabela(), ObVO(), chaveDoCupom));
        m_itensAtualizados = false;
    });
}

void DALCupomFiscal::Incluir()
{
    protegido("Incluir", [&] {
        // The insert has to come first: the correction joins through the stored coupon and would
        // find nothing without it.
        executar(instrucaoInsert());
        corrigirCaixaRecebimentoDiferenteCaixaCupom();
        m_itensAtualizados = false;
    });
}

// Builds the statement that Incluir runs. Columns not listed, such as Ic_Excluido and
// Dt_Movimento, which queries below test, get whatever the table gives them.
QString DALCupomFiscal::instrucaoInsert()
{
    return protegido("instrucaoInsert", [&] {
        const VOCupomFiscal& v = ObVO();
        // Optional references pass true, so a 0 is stored as Null; counters and the coupon number
        // go through inteiro and keep their 0. The product total and the ICMS base and value carry
        // 3 decimals, the other amounts 2.
        const std::pair<const char*, QString> colunas[] = {
            {"Cd_PessoaUsuaria", IntToSql(v.Cd_PessoaUsuaria, true)},
            {"No_Impressora", TinyIntToSql(v.No_Impressora, true)},
            {"No_CupomFiscal", inteiro(v.No_CupomFiscal)},
            {"No_ContadorCupomFiscal", inteiro(v.No_ContadorCupomFiscal)},
            {"Dt_Emissao", DateSemHoraToSql(v.Dt_Emissao())},
            {"Hr_Emissao", VarCharToSql(dialeto(), v.Hr_Emissao, 8, false)},
            {"Vl_TotProd", MoneyToSql(v.Vl_TotProd, 3)},
            {"Vl_BasCalIcms", MoneyToSql(v.Vl_BasCalIcms, 3)},
            {"Vl_Icms", MoneyToSql(v.Vl_Icms, 3)},
            {"Vl_TotSer", MoneyToSql(v.Vl_TotSer, 2)},
            {"Vl_BasCalIss", MoneyToSql(v.Vl_BasCalIss, 2)},
            {"Vl_Iss", MoneyToSql(v.Vl_Iss, 2)},
            {"Vl_Total", MoneyToSql(v.Vl_Total, 2)},
            {"Vl_DesAcr", MoneyToSql(v.Vl_DesAcr, 2)},
            {"Vl_IssRetido", MoneyToSql(v.Vl_IssRetido, 2)},
            {"Vl_TotalLiquido", MoneyToSql(v.Vl_TotalLiquido, 2)},
            {"Tp_Venda", TinyIntToSql(static_cast<int16_t>(v.Tp_Venda), false)},
            {"Cd_Veiculo", VarCharToSql(dialeto(), v.Cd_Veiculo, 8, true)},
            {"No_Km", inteiro(v.No_Km)},
            {"Tp_ImpNf", TinyIntToSql(static_cast<int16_t>(v.Tp_ImpNf), false)},
            {"No_NF", IntToSql(v.No_NF, true)},
            {"Dt_Fechamento", DateSemHoraToSql(v.Dt_Fechamento)},
            {"FL_Fechada", VarCharToSql(dialeto(), v.FL_Fechada, 1, false)},
            {"Cd_ContaAReceber", IntToSql(v.Cd_ContaAReceber, true)},
            {"Dt_Vencimento", DateSemHoraToSql(v.Dt_Vencimento)},
            {"Cd_Cfop", VarCharToSql(dialeto(), v.Cd_Cfop, 7, false)},
            {"Cd_Caixa", IntToSql(v.Cd_Caixa, true)},
            {"Dt_EfeFechamento", DateSemHoraToSql(v.Dt_EfeFechamento)},
            {"Cd_FuncionarioEfeFechamento", IntToSql(v.Cd_FuncionarioEfeFechamento, true)},
            {"Nm_IdCliente", VarCharToSql(dialeto(), v.Nm_IdCliente, 30, false)},
            {"Tx_Iss", MoneyToSql(v.Tx_Iss, 2)},
            {"Fl_IssRetido", BitToSql(v.Fl_IssRetido)},
            {"Vl_GTotal", MoneyToSql(v.Vl_GTotal, 2)},
            {"Qt_ContReducoes", inteiro(v.Qt_ContReducoes)},
            {"Vl_Isentas", MoneyToSql(v.Vl_Isentas, 2)},
            {"Vl_NaoTributadoICMS", MoneyToSql(v.Vl_NaoTributadoICMS, 2)},
            {"Vl_SubTrib", MoneyToSql(v.Vl_SubTrib, 2)},
            {"Vl_Cancelamentos", MoneyToSql(v.Vl_Cancelamentos, 2)},
            {"Id_CampoExtraCF", VarCharToSql(dialeto(), v.Id_CampoExtraCF, 50, false)},
            {"Ic_CupomConcluido", BitToSql(v.Ic_CupomConcluido)},
            {"Cd_SequenciaNotaServico", IntToSql(v.Cd_SequenciaNotaServico, true)},
            {"Cd_SequenciaNotaCupom", IntToSql(v.Cd_SequenciaNotaCupom, true)},
            {"Cd_Cliente", IntToSql(v.Cd_Cliente(), true)},
            {"No_Requisicao", IntToSql(v.No_Requisicao, true)},
            {"Ic_BaixaAutomatica", BitToSql(v.Ic_BaixaAutomatica)},
        };
        QStringList nomes;
        QStringList valores;
        // One pass fills both lists, so names and values stay in the same order.
        for (const auto& [nome, valor] : colunas) {
            nomes << QLatin1String(nome);
            valores << valor;
        }
        // Both lists go in through a single arg call, which does not scan inserted text again.
        // With two chained calls, a customer text containing "%2" would be taken for a
        // placeholder.
        return QStringLiteral("INSERT INTO CupomFiscal (%1)Values (%2)").arg(nomes.join(u','), valores.join(u','));
    });
}

// Receipts of the coupon recorded under another cash shift move to the
// coupon's; a coupon without a shift (Null) matches none.
void DALCupomFiscal::corrigirCaixaRecebimentoDiferenteCaixaCupom()
{
    protegido("corrigirCaixaRecebimentoDiferenteCaixaCupom", [&] {
        const VOCupomFiscal& v = ObVO();
        // The inner SELECT goes from the coupon through its links to the receipts whose shift
        // differs. With the coupon in shift 12 and receipts in 12 and 11, only the one in 11 is
        // updated. The new value comes from the record while the comparison uses the stored row,
        // so the two must already agree when this runs.
        executar(QStringLiteral("UPDATE Recebimento\r"
                                "SET    Cd_Caixa = %1\r"
                                "WHERE  Cd_PessoaUsuaria = %2\r"
                                "  AND  No_Recebimento IN (\r"
                                "SELECT Recebimento.No_Recebimento\r"
                                "FROM   CupomFiscal\r"
                                "       INNER JOIN RecebimentoCupom\r"
                                "          ON CupomFiscal.Cd_PessoaUsuaria = RecebimentoCupom.Cd_PessoaUsuaria\r"
                                "         AND CupomFiscal.No_Impressora = RecebimentoCupom.No_Impressora\r"
                                "         AND CupomFiscal.No_CupomFiscal = RecebimentoCupom.No_CupomFiscal\r"
                                "         AND CupomFiscal.Dt_Emissao = RecebimentoCupom.Dt_Emissao\r"
                                "       INNER JOIN Recebimento\r"
                                "          ON RecebimentoCupom.Cd_PessoaUsuaria = Recebimento.Cd_PessoaUsuaria\r"
                                "         AND RecebimentoCupom.No_Recebimento = Recebimento.No_Recebimento\r"
                                "WHERE  %3"
                                "  AND  Recebimento.Cd_Caixa <> CupomFiscal.Cd_Caixa)\r")
                     .arg(inteiro(v.Cd_Caixa), inteiro(v.Cd_PessoaUsuaria), condicaoDoCupom("CupomFiscal")));
    });
}

void DALCupomFiscal::ConsultarUltimo()
{
    protegido("ConsultarUltimo", [&] {
        const VOCupomFiscal& v = ObVO();
        // The company, printer and date come from the record; its coupon number plays no part.
        // Rows are in ascending order of time, so the last row is the latest coupon of that
        // printer on that day.
        db::Recordset rs = abrir(QStringLiteral("SELECT *\rFROM   CupomFiscal\r"
                                                "WHERE  Cd_PessoaUsuaria = %1\r  AND  No_Impressora = %2\r"
                                                "  AND  Dt_Emissao = %3\r  AND  Ic_Excluido = 0\r"
                                                "ORDER BY Hr_Emissao\r")
                                     .arg(inteiro(v.Cd_PessoaUsuaria), inteiro(v.No_Impressora),
                                          DateSemHoraToSql(v.Dt_Emissao())));
        // Tested before MoveLast, which needs at least one row. The record is reset so that the
        // caller is not left with a half-filled key that looks like a coupon read from the
        // database.
        if (rs.Eof()) {
            ObVO().Default();
            recusar(ErroNumero::RegistroNaoEncontrado, "ConsultarUltimo", descricaoSemRegistroAoConsultar());
        }
        rs.MoveLast();
        TransferirDadosDeBdParaVO(rs, ObVO());
    });
}

// ---- Items and receipts of the coupon ---------------------------------------

DALCupomFiscal::Recordset DALCupomFiscal::ConsultarItens(TipoConsultaItensEnum Tp_Consulta,
                                                         bool Ic_ObrigatorioRefreshBd)
{
    // The cache answers only for the selection that filled it.
    if (m_itens && m_itensAtualizados && m_selecaoDoCache == Tp_Consulta && !Ic_ObrigatorioRefreshBd) {
        // Callers share one recordset and its cursor, so it is rewound for the next reader. An
        // empty set is left alone because it has no first row to move to.
        if (m_itens->RecordCount() > 0 && !m_itens->BOF())
            m_itens->MoveFirst();
        // Hands out the same shared object, not a copy: moving the cursor moves it for everyone
        // who holds it.
        return m_itens;
    }
    // A selection other than these two leaves the filter empty and lists all live items. The
    // filter tests a column of the left-joined product, so with it an item without a product row
    // drops out, while without it the item stays with a Null name.
    QString filtro;
    if (Tp_Consulta == SomenteProdutos)
        filtro = QStringLiteral("  AND B.No_Tipo = 1\r");
    else if (Tp_Consulta == SomenteServicos)
        filtro = QStringLiteral("  AND B.No_Tipo = 2\r");
    const QString sql = QStringLiteral("SELECT A.*, B.Nm_Produto, B.No_Tipo\r"
                                       "FROM   ItemCupomFiscal A\r"
                                       "       LEFT JOIN Produto B\r"
                                       "          ON B.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria\r"
                                       "         AND B.Cd_Produto = A.Cd_Produto\r"
                                       "WHERE  %1  AND A.Ic_Excluido = 0\r%2"
                                       "ORDER BY A.No_Item\r")
                            .arg(condicaoDoCupom("A"), filtro);
    // A new object replaces the cached one, so a caller still holding the earlier set can go on
    // reading it.
    m_itens = std::make_shared<db::Recordset>(abrirDesligada("ConsultarItens", sql));
    // Recorded only after the query has succeeded. If it throws, the former set, its selection and
    // its state stay together as they were.
    m_selecaoDoCache = Tp_Consulta;
    m_itensAtualizados = true;
    return m_itens;
}

// Opened directly on the system record's connection, unlike the detached queries, so the caller
// has to read the set while that connection is open. Receipts whose type has no row in
// TipoRecebimento are not listed, because that join is an inner one.
db::Recordset DALCupomFiscal::adorsRecebimentos()
{
    return protegido("adorsRecebimentos", [&] {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT TipoRecebimento.Nm_TipoRecebimento, Recebimento.*\r"
                               "FROM   RecebimentoCupom\r"
                               "       INNER JOIN Recebimento\r"
                               "          ON RecebimentoCupom.Cd_PessoaUsuaria = Recebimento.Cd_PessoaUsuaria\r"
                               "         AND RecebimentoCupom.No_Recebimento = Recebimento.No_Recebimento\r"
                               "       INNER JOIN TipoRecebimento\r"
                               "          ON Recebimento.Cd_TipoRecebimento = TipoRecebimento.Cd_TipoRecebimento\r"
                               "WHERE  %1")
                    .arg(condicaoDoCupom("RecebimentoCupom")),
                &ObVOSistema().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        return rs;
    });
}

// Adds up the receipts linked to the coupon: 50.00 and 25.50 give 75.50.
Currency DALCupomFiscal::ConsultarTotalRecebimentos()
{
    return protegido("ConsultarTotalRecebimentos", [&] {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT SUM(B.Vl_Recebimento) AS SomaDeVl_Recebimento\r"
                               "FROM   RecebimentoCupom A\r"
                               "       INNER JOIN Recebimento B\r"
                               "          ON A.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria\r"
                               "         AND A.No_Recebimento = B.No_Recebimento\r"
                               "WHERE  %1")
                    .arg(condicaoDoCupom("A")),
                &ObVOSistema().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        // SUM over no rows still returns one row, holding Null, so testing Eof alone would not
        // catch a coupon without receipts. Both cases end as zero. The value is taken out before
        // the set is closed.
        const Variant soma = rs.Eof() ? Variant::null() : rs.valor(QStringLiteral("SomaDeVl_Recebimento"));
        rs.Close();
        return soma.ehNull() ? Currency() : soma.paraCurrency();
    });
}

// The link is joined to its receipt by number alone: a receipt number of
// another company lists the link again, and the repeated deletions find
// nothing, so the outcome is the same.
bool DALCupomFiscal::ExcluirRecebimentos()
{
    return protegido("ExcluirRecebimentos", [&] {
        exigirChave("ExcluirRecebimentos", false);
        // No_Recebimento comes from both tables, but the join makes the two equal, so it does not
        // matter which one is read.
        db::Recordset rs = abrir(QStringLiteral("SELECT B.No_Recebimento, A.*\r"
                                                "FROM   RecebimentoCupom A\r"
                                                "       INNER JOIN Recebimento AS B\r"
                                                "          ON A.No_Recebimento = B.No_Recebimento\r"
                                                "WHERE  %1")
                                     .arg(condicaoDoCupom("A")));
        // One object serves all rows; each pass overwrites it with the current link before the two
        // deletions use it.
        VORecebimentoCupom ligacao;
        for (; !rs.Eof(); rs.MoveNext()) {
            TransferirDadosDeBdParaVO(rs, ligacao);
            // The link goes before the receipt it points to. Its key is the coupon's four columns
            // plus the receipt number, so links from the same receipt to other coupons are not
            // matched.
            executar(sqlDelete(ObVOSistema(), QStringLiteral("RecebimentoCupom"), ligacao,
                               chaveDoCupom + QStringList{"No_Recebimento"}));
            // The company comes from the link (A.*), not from the joined receipt, so a receipt
            // with the same number in another company is not deleted.
            executar(sqlDelete(ObVOSistema(), QStringLiteral("Recebimento"), ligacao,
                               {"Cd_PessoaUsuaria", "No_Recebimento"}));
        }
        rs.Close();
        return true;
    });
}

// ---- Queries ---------------------------------------------------------------

db::Recordset DALCupomFiscal::Rs_CuponsNaoConcluidos(const QDateTime& Dt_UltimoMovimento, int32_t No_Impressora)
{
    // Live coupons of one printer from the given day on, that day included, since the time is
    // dropped from the limit. The limit applies to Dt_Movimento, not to the issue date. Only the
    // company is taken from the record.
    return abrirDesligada("Rs_CuponsNaoConcluidos",
                     QStringLiteral("SELECT *\rFROM   CupomFiscal\r"
                                    "WHERE  Cd_PessoaUsuaria = %1\r  AND  Dt_Movimento >= %2\r"
                                    "  AND  No_Impressora = %3\r  AND  Ic_Excluido = 0\r"
                                    "ORDER BY No_CupomFiscal\r")
                         .arg(inteiro(ObVO().Cd_PessoaUsuaria), DateSemHoraToSql(Dt_UltimoMovimento),
                              inteiro(No_Impressora)));
}

namespace {

// Items of pump products joined to their coupon (B) and product (C).
const QString itensDeBomba = QStringLiteral("FROM   ItemCupomFiscal A\r"
                                            "       INNER JOIN CupomFiscal B\r"
                                            "          ON A.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria\r"
                                            "         AND A.No_Impressora = B.No_Impressora\r"
                                            "         AND A.No_CupomFiscal = B.No_CupomFiscal\r"
                                            "         AND A.Dt_Emissao = B.Dt_Emissao\r"
                                            "       INNER JOIN Produto C\r"
                                            "          ON A.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria\r"
                                            "         AND A.Cd_Produto = C.Cd_Produto\r"
                                            "WHERE  C.Fl_VendBomba <> 0\r"
                                            "  AND  A.Ic_Excluido = 0\r  AND  B.Ic_Excluido = 0\r");

}  // namespace

int32_t DALCupomFiscal::No_UltimoKm()
{
    return protegido("No_UltimoKm", [&] {
        const VOCupomFiscal& v = ObVO();
        // Looks for the vehicle's most recent earlier fuelling: a lower coupon number, a date not
        // after this coupon's, and a reading above zero. If coupon 120 is current and 118 holds
        // 45000 while 119 holds 0, the answer is 45000. The strict "<" keeps the current coupon
        // out. The row limit stands last because it applies after the ordering.
        db::Recordset rs = abrir(QStringLiteral("SELECT B.No_Km\r%1"
                                                "  AND  A.Cd_PessoaUsuaria = %2\r  AND  B.Cd_Veiculo = %3\r"
                                                "  AND  A.Dt_Emissao <= %4\r  AND  A.No_CupomFiscal < %5\r"
                                                "  AND  B.No_Km > 0\r"
                                                "ORDER BY B.Dt_Emissao DESC, B.Hr_Emissao DESC\r%6")
                                     .arg(itensDeBomba, inteiro(v.Cd_PessoaUsuaria), dialeto().text(v.Cd_Veiculo),
                                          DateSemHoraToSql(v.Dt_Emissao()), inteiro(v.No_CupomFiscal),
                                          DialetoSql::limit(1)));
        const Variant km = rs.Eof() ? Variant::null() : rs.valor(QStringLiteral("No_Km"));
        // The query accepts only readings above zero, so a 0 here means that no earlier reading
        // was found.
        return km.ehNull() ? 0 : km.paraLong();
    });
}

// Adds the quantities of all live pump items of the coupon, whichever product each one is.
// itensDeBomba already ends inside its WHERE clause, so the key condition is attached with AND.
float DALCupomFiscal::Qt_Combustivel()
{
    return protegido("Qt_Combustivel", [&] {
        db::Recordset rs = abrir(QStringLiteral("SELECT SUM(A.Qt_Unidade) AS SomaDeQt_Unidade\r%1  AND  %2")
                                     .arg(itensDeBomba, condicaoDoCupom("A")));
        const Variant soma = rs.Eof() ? Variant::null() : rs.valor(QStringLiteral("SomaDeQt_Unidade"));
        // A coupon without pump items gives a Null sum and so 0; a caller that divides by the
        // result has to test for that first.
        return soma.ehNull() ? 0.0f : soma.paraSingle();
    });
}

void DALCupomFiscal::GravarConsumoCombustivel(float Qt_KmPorLitro)
{
    protegido("GravarConsumoCombustivel", [&] {
        exigirChave("GravarConsumoCombustivel", true);
        // Only the key is tested, so the same figure goes to every item row of the coupon, not
        // just to the pump items.
        executar(QStringLiteral("UPDATE ItemCupomFiscal\r\nSET    Qt_KmPorLitro = %1\r\nWHERE  %2")
                     .arg(SingleToSql(Qt_KmPorLitro, 8), condicaoDoCupom({})));
    });
}

namespace {

// Stops before WHERE, unlike itensDeBomba, so that users can add further joins first, as
// CuponsSemEmissaoDeNfRs does. itensDeCuponsVivos below is built from this constant and must stay
// after it, since constants in one file are initialized in the order they are written.
const QString itensComProduto = QStringLiteral("FROM   ItemCupomFiscal A\r"
                                               "       INNER JOIN Produto B\r"
                                               "          ON A.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria\r"
                                               "         AND A.Cd_Produto = B.Cd_Produto\r");

}  // namespace

// Lists single items by the ledger entries given; the record's own key plays no part. The codes
// pass through listaDeCodigos, so a malformed list is refused before a query is run.
db::Recordset DALCupomFiscal::ItensPeloKardexRs(const QString& inCd_LancamentoCardex)
{
    return protegido("ItensPeloKardexRs", [&] {
        const DialetoSql& d = dialeto();
        return abrirDesligada(
                         QStringLiteral("SELECT A.No_Impressora, A.Dt_Emissao, A.No_CupomFiscal, B.Cd_Produto,\r"
                                        "       B.Nm_Produto, A.Qt_Unidade, A.Vl_UnitVenda, %1 AS Vl_Total\r%2"
                                        "WHERE  A.Cd_LancamentoCardex IN (%3)\r  AND  A.Ic_Excluido = 0\r"
                                        "ORDER BY A.Dt_Emissao, A.No_CupomFiscal\r")
                             .arg(d.roundToEven(QStringLiteral("A.Qt_Unidade * A.Vl_UnitVenda"), 2), itensComProduto,
                                  listaDeCodigos(inCd_LancamentoCardex)));
    });
}

// One row per product and unit price, so a product sold at two prices appears twice.
db::Recordset DALCupomFiscal::ItensPeloKardexSomadosPorProdutoRs(const QString& inCd_LancamentoCardex)
{
    return protegido("ItensPeloKardexSomadosPorProdutoRs", [&] {
        const DialetoSql& d = dialeto();
        // Rounding happens after the sum. Three items of 2.5 units at 0.05 give 7.5 * 0.05 =
        // 0.375, shown as 0.38, while ItensPeloKardexRs shows 0.12 for each, 0.36 together. The
        // totals of the two queries may therefore differ by cents.
        return abrirDesligada(
                         QStringLiteral("SELECT B.Cd_Produto, B.Nm_Produto, SUM(A.Qt_Unidade) AS SomaDeQt_Unidade,\r"
                                        "       A.Vl_UnitVenda, %1 AS Vl_Total\r%2"
                                        "WHERE  A.Cd_LancamentoCardex IN (%3)\r  AND  A.Ic_Excluido = 0\r"
                                        "GROUP BY B.Cd_Produto, B.Nm_Produto, A.Vl_UnitVenda\r")
                             .arg(d.roundToEven(QStringLiteral("SUM(A.Qt_Unidade) * A.Vl_UnitVenda"), 2), itensComProduto,
                                  listaDeCodigos(inCd_LancamentoCardex)));
    });
}

// Searches the items of live coupons that have no invoice yet. The company and the sale type are
// always tested; the other filters join the statement only when their argument is set, and a zero
// or empty date leaves its filter out.
db::Recordset DALCupomFiscal::CuponsSemEmissaoDeNfRs(int32_t Cd_PessoaUsuaria, int32_t Cd_Produto,
                                                     const QDateTime& Dt_EmissaoInicial,
                                                     const QDateTime& Dt_EmissaoFinal,
                                                     const Currency& Qt_UnidadeInicial,
                                                     const Currency& Qt_UnidadeFinal, const Currency& Vl_UnitVenda,
                                                     int32_t Cd_Cliente, int32_t Cd_TipoRecebimento,
                                                     int32_t Qt_Recebimento)
{
    return protegido("CuponsSemEmissaoDeNfRs", [&] {
        const DialetoSql& d = dialeto();
        // The same expression serves as the Vl_Total column and as the sort key at the end, so
        // rows are ordered by the amount shown.
        const QString total = d.roundToEven(QStringLiteral("A.Qt_Unidade * A.Vl_UnitVenda"), 2);
        QString sql = QStringLiteral("SELECT A.No_Impressora, A.Dt_Emissao, A.No_CupomFiscal, B.Cd_Produto,\r"
                                     "       B.Nm_Produto, A.Qt_Unidade, A.Vl_UnitVenda, %1 AS Vl_Total,\r"
                                     "       A.Cd_Abastecimento\r%2"
                                     "       INNER JOIN CupomFiscal E\r"
                                     "          ON A.Cd_PessoaUsuaria = E.Cd_PessoaUsuaria\r"
                                     "         AND A.No_Impressora = E.No_Impressora\r"
                                     "         AND A.No_CupomFiscal = E.No_CupomFiscal\r"
                                     "         AND A.Dt_Emissao = E.Dt_Emissao\r"
                                     "WHERE  A.Cd_PessoaUsuaria = %3\r"
                                     "  AND  A.Ic_Excluido = 0\r  AND  E.Ic_Excluido = 0\r")
                          .arg(total, itensComProduto, inteiro(Cd_PessoaUsuaria));
        if (Cd_Produto > 0)
            sql += QStringLiteral("  AND  B.Cd_Produto = %1\r").arg(inteiro(Cd_Produto));
        // The period counts only when both dates are given; a single date filters nothing. Both
        // end days are included.
        if (!Data::ehZero(Dt_EmissaoInicial) && !Data::ehZero(Dt_EmissaoFinal))
            sql += QStringLiteral("  AND  A.Dt_Emissao BETWEEN %1 AND %2\r")
                       .arg(DateSemHoraToSql(Dt_EmissaoInicial), DateSemHoraToSql(Dt_EmissaoFinal));
        // One limit above zero is enough to apply the range, so 0 and 5 lists quantities up to 5.
        if (Qt_UnidadeInicial > Currency() || Qt_UnidadeFinal > Currency())
            sql += QStringLiteral("  AND  A.Qt_Unidade BETWEEN %1 AND %2\r")
                       .arg(DialetoSql::money(Qt_UnidadeInicial), DialetoSql::money(Qt_UnidadeFinal));
        if (Vl_UnitVenda > Currency())
            sql += QStringLiteral("  AND  A.Vl_UnitVenda = %1\r").arg(DialetoSql::money(Vl_UnitVenda));
        if (Cd_Cliente > 0)
            sql += QStringLiteral("  AND  E.Cd_Cliente = %1\r").arg(inteiro(Cd_Cliente));
        // instrucaoInsert stores a missing invoice as Null, but 0 is accepted as well. The
        // parentheses are needed: AND binds tighter than OR, and without them a Null invoice would
        // get past the conditions before it.
        sql += QStringLiteral("  AND  (E.No_NF = 0 OR E.No_NF IS NULL)\r  AND  E.Tp_Venda = %1\r")
                   .arg(static_cast<int32_t>(Tp_VendaAcertadaSemEmissaoNF));
        // EXISTS keeps each item to one row even when the coupon has several receipts of the
        // wanted type; a plain join would list the item once per receipt.
        if (Cd_TipoRecebimento > 0)
            sql += QStringLiteral("  AND  EXISTS (SELECT 1\r"
                                  "               FROM   RecebimentoCupom C\r"
                                  "                      INNER JOIN Recebimento D\r"
                                  "                         ON C.Cd_PessoaUsuaria = D.Cd_PessoaUsuaria\r"
                                  "                        AND C.No_Recebimento = D.No_Recebimento\r"
                                  "               WHERE  C.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria\r"
                                  "                 AND  C.No_Impressora = A.No_Impressora\r"
                                  "                 AND  C.No_CupomFiscal = A.No_CupomFiscal\r"
                                  "                 AND  C.Dt_Emissao = A.Dt_Emissao\r"
                                  "                 AND  D.Cd_TipoRecebimento = %1)\r")
                       .arg(inteiro(Cd_TipoRecebimento));
        if (Qt_Recebimento > 0)
            sql += QStringLiteral("  AND  (SELECT COUNT(*)\r"
                                  "        FROM   ItemCupomFiscal F\r"
                                  "        WHERE  F.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria\r"
                                  "          AND  F.No_Impressora = A.No_Impressora\r"
                                  "          AND  F.No_CupomFiscal = A.No_CupomFiscal\r"
                                  "          AND  F.Dt_Emissao = A.Dt_Emissao) = %1\r")
                       .arg(inteiro(Qt_Recebimento));
        sql += QStringLiteral("ORDER BY %1\r").arg(total);
        return abrirDesligada(sql);
    });
}

namespace {

// Live items of live coupons (E) with their product (B).
const QString itensDeCuponsVivos = itensComProduto
                                   + QStringLiteral("       INNER JOIN CupomFiscal E\r"
                                                    "          ON A.Cd_PessoaUsuaria = E.Cd_PessoaUsuaria\r"
                                                    "         AND A.No_Impressora = E.No_Impressora\r"
                                                    "         AND A.No_CupomFiscal = E.No_CupomFiscal\r"
                                                    "         AND A.Dt_Emissao = E.Dt_Emissao\r"
                                                    "WHERE  A.Ic_Excluido = 0\r  AND  E.Ic_Excluido = 0\r");

}  // namespace

// Sums the live items of the given fuellings, one row per product, tax treatment and price.
// Fuellings of 10 and 15 units that agree in all of these come back as one row of 25; a different
// rate or price keeps them apart.
db::Recordset DALCupomFiscal::ObterItensPeloCodigoAbastecimento(const QString& InCd_Abastecimento)
{
    return protegido("ObterItensPeloCodigoAbastecimento", [&] {
        // Used for both the SELECT and the GROUP BY, because a plain column selected beside a SUM
        // has to be grouped too. A column added here reaches both.
        const QString grupo = QStringLiteral("A.Cd_Produto, A.No_SitTributaria, A.Tx_Icms, E.Fl_IssRetido, "
                                             "A.Tx_BaseCalculo, A.No_TribIcms, B.No_Tipo");
        return abrirDesligada(
                         QStringLiteral("SELECT %1,\r       SUM(A.Qt_Unidade) AS SomaDeQt_Unidade, A.Vl_UnitVenda\r%2"
                                        "  AND  A.Cd_Abastecimento IN (%3)\r"
                                        "GROUP BY %1, A.Vl_UnitVenda\r")
                             .arg(grupo, itensDeCuponsVivos, listaDeCodigos(InCd_Abastecimento)));
    });
}

// Returns the keys of the coupons behind the fuellings, the four values that a record needs before
// AssociarANotaFiscal can be called. DISTINCT lists a coupon once even when several of its items
// match.
db::Recordset DALCupomFiscal::ObterCuponsFiscaisPeloCodigoAbastecimento(const QString& InCd_Abastecimento)
{
    return protegido("ObterCuponsFiscaisPeloCodigoAbastecimento", [&] {
        return abrirDesligada(
                         QStringLiteral("SELECT DISTINCT A.Cd_PessoaUsuaria, A.No_Impressora, A.No_CupomFiscal, "
                                        "A.Dt_Emissao\r%1  AND  A.Cd_Abastecimento IN (%2)\r")
                             .arg(itensDeCuponsVivos, listaDeCodigos(InCd_Abastecimento)));
    });
}

// Marks the coupon with an invoice number only if it has none, then reads back to learn whether
// the mark is there.
void DALCupomFiscal::AssociarANotaFiscal(int32_t No_Nota)
{
    protegido("AssociarANotaFiscal", [&] {
        exigirChave("AssociarANotaFiscal", false);
        // The test for "no invoice yet" is part of the UPDATE itself. Checking first and writing
        // afterwards would let two stations both find the coupon free.
        executar(QStringLiteral("UPDATE CupomFiscal\rSET    No_NF = %1\r"
                                "WHERE  %2  AND  (No_NF = 0 OR No_NF IS NULL)\r")
                     .arg(inteiro(No_Nota), condicaoDoCupom({})));
        // The statement changed the row only while it held no invoice: a
        // station that issued one first already took it.
        const db::Recordset rs = abrir(QStringLiteral("SELECT COUNT(*) AS Qt_Marcados\rFROM   CupomFiscal\r"
                                                      "WHERE  %1  AND  No_NF = %2\r")
                                           .arg(condicaoDoCupom({}), inteiro(No_Nota)));
        // COUNT returns a row in every case, so no Eof test is needed. If the coupon holds 500 and
        // the call brings 501, the update changes nothing, the count is 0 and the call is refused;
        // a repeat with 500 counts 1 and passes.
        if (rs.valor(QStringLiteral("Qt_Marcados")).paraLong() == 0)
            recusar(ErroNumero::RegraDeNegocio, "AssociarANotaFiscal",
                    QStringLiteral("Existe cupom fiscal selecionado que já possui nota fiscal emitida"));
    });
}

// Bills one coupon. The receivable's code stored here is what
// DALContaAReceber::MudarCupomFaturadoParaPendente later searches by to set the coupon back to
// pending.
void DALCupomFiscal::AlterarParaFaturado(int32_t Cd_ContaAReceber, const QDateTime& Dt_EfeFechamento,
                                         int32_t Cd_FuncionarioEfeFechamento, const QDateTime& Dt_Vencimento,
                                         const QDateTime& Dt_Fechamento)
{
    protegido("AlterarParaFaturado", [&] {
        exigirChave("AlterarParaFaturado", true);
        // The key condition has no alias because the UPDATE names a single table. exigirChave has
        // already run, so the condition does not rest on an unset part.
        executar(QStringLiteral("UPDATE CupomFiscal\r\n"
                                "SET    Cd_ContaAReceber = %1,\r\n"
                                "       FL_Fechada = 'S',\r\n"
                                "       Dt_EfeFechamento = %2,\r\n"
                                "       Cd_FuncionarioEfeFechamento = %3,\r\n"
                                "       Dt_Vencimento = %4,\r\n"
                                "       Dt_Fechamento = %5\r\n"
                                "WHERE  %6")
                     .arg(inteiro(Cd_ContaAReceber), DateSemHoraToSql(Dt_EfeFechamento),
                          inteiro(Cd_FuncionarioEfeFechamento), DateSemHoraToSql(Dt_Vencimento),
                          DateSemHoraToSql(Dt_Fechamento), condicaoDoCupom({})));
    });
}

// Lists the pump and counter readings behind the coupon's items. Items without a fuelling, and
// fuellings whose nozzle address has no pump row in the same company, drop out through the inner
// joins.
db::Recordset DALCupomFiscal::rsAbastecimentos()
{
    // The opening reading is worked out from the closing one: 1500 at the close less 40 litres
    // gives 1460.
    return abrirDesligada("rsAbastecimentos",
                     QStringLiteral("SELECT C.Ds_Bomba, C.Ds_Bico, C.Cd_Bomba,\r"
                                    "       B.No_EncerranteFechamento - B.Qt_Litros AS No_EncerranteAbertura,\r"
                                    "       B.No_EncerranteFechamento\r"
                                    "FROM   ItemCupomFiscal A\r"
                                    "       INNER JOIN Abastecimento B\r"
                                    "          ON A.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria\r"
                                    "         AND A.Cd_Abastecimento = B.Cd_Abastecimento\r"
                                    "       INNER JOIN Bomba C\r"
                                    "          ON B.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria\r"
                                    "         AND B.De_EnderecoLogicoBico = C.De_EnderecoLogicoBico\r"
                                    "WHERE  %1")
                         .arg(condicaoDoCupom("A")));
}
