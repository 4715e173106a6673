/*
 * Builds and runs the SQL about one fiscal printer, picked by the company and number in the held
 * record, besides a list of printers and a lookup of printer models. Each member puts its text
 * together from lines joined by comCR and works inside protegido under its own name. The members
 * that write, and the code list, open a ConexaoAberta and close it as their last step. The reading
 * members open none, so they need a connection that is already running. The held key has to be set
 * before the call, because the condition on the printer is taken from it at that moment.
 */
#include "DALECF.h"

#include "ConexaoAberta.h"
#include "Criptografia.h"
#include "DALModulo.h"
#include "Data.h"
#include "DialetoSql.h"
#include "Erro.h"
#include "LinhasSql.h"
#include "ListaDeCodigos.h"
#include "Modulo.h"
#include "Recordset.h"
#include "TipoColuna.h"
#include "VOSistema.h"

using LinhasSql::comCR;

namespace {

// The bare name of the work table in rsRecebimentosPorPeriodo. DialetoSql turns it into the drop,
// the create and the table reference, so the three must start from this same constant to mean one
// table.
const QString recebimentoCaixa = QStringLiteral("RecebimentoCaixa");

// Whole numbers enter the SQL as bare digits. QString::number ignores the locale, so no thousands
// separator can slip in, and int64_t takes the int32_t counters without narrowing.
QString n(int64_t valor)
{
    return QString::number(valor);
}

// "ECF:001-SERIE:<serial>"
QString entradaDaImpressora(const Variant& numero, const Variant& serieCifrada)
{
    // Three digits are a minimum and not a limit: printer 7 reads "ECF:007-SERIE:..." and 1234
    // stays 1234. The serial is put in last, so a percent sign inside it cannot be taken for a
    // placeholder.
    return QStringLiteral("ECF:%1-SERIE:%2")
        .arg(numero.paraLong(), 3, 10, QLatin1Char('0'))
        .arg(Criptografia::Desencriptar(serieCifrada.paraString()));
}

}  // namespace

DALECF::DALECF() : DAL("DALECF", "ECF", {{{"Cd_PessoaUsuaria", "No_Impressora"}}})
{
}

QString DALECF::condicaoDaImpressora() const
{
    // The text ends in a line break. Callers can therefore set it straight after their last line,
    // and registro60 can go on with one more And.
    return comCR({QStringLiteral("WHERE  Cd_PessoaUsuaria = ") + n(ObVO().Cd_PessoaUsuaria),
                  QStringLiteral("       And No_Impressora = ") + n(ObVO().No_Impressora)});
}

// ---- The code list -----------------------------------------------------------

void DALECF::CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao)
{
    protegido("CarregarComboBox", [&] {
        ConexaoAberta conexao(ObVOSistema(), QStringLiteral("CarregarComboBox"));
        // A missing list raises the object-not-set error before the query is run.
        if (!Ob_ComboBox)
            throw Erro::doRuntime(ErroNumero::ObjetoNaoDefinido);
        ListaDeCodigos& combo = *Ob_ComboBox;
        // Emptied before the query, so a query that fails leaves an empty list and not the entries
        // of an earlier call.
        passoNaLista([&] { combo.Clear(); });
        // The condition is a line of its own between FROM and ORDER BY; an empty one leaves a
        // blank line, which SQL ignores.
        const QString sql = comCR({QStringLiteral("SELECT   No_Impressora,"),
                                   QStringLiteral("         No_SerieCriptografadaBLOWFISH"),
                                   QStringLiteral("FROM     ECF "), Ds_Condicao,
                                   QStringLiteral("ORDER BY No_Impressora ")});
        db::Recordset rs = abrirDesligada(sql);
        // The blank entry depends on there being rows, not on there being serials. If no row comes
        // back the list stays empty; if rows come back and none has a serial, the list holds just
        // the blank entry.
        if (!rs.Eof()) {
            passoNaLista([&] { combo.AddItem(QString()); });
            // NewIndex points at the entry added last, so the code must be set before another
            // AddItem moves it.
            passoNaLista([&] { combo.setItemData(combo.NewIndex(), 0); });
            for (; !rs.Eof(); rs.MoveNext()) {
                // A printer stored without a serial (Null, or the empty text a
                // record without one writes) has nothing to decipher.
                const Variant serie = rs.valor(QStringLiteral("No_SerieCriptografadaBLOWFISH"));
                // The skip still reaches rs.MoveNext(), since that is the step of the for; in a
                // while loop the same continue would never end.
                if (serie.ehNull() || serie.paraString().isEmpty())
                    continue;
                const Variant numero = rs.valor(QStringLiteral("No_Impressora"));
                const QString entrada = entradaDaImpressora(numero, serie);
                passoNaLista([&] { combo.AddItem(entrada); });
                passoNaLista([&] { combo.setItemData(combo.NewIndex(), numero.paraLong()); });
            }
        }
        rs.Close();
        conexao.fechar();
    });
}

// ---- Issued-document log and grand total -------------------------------------

void DALECF::IncluirLogDocumentoEmitidoECF(const QDateTime& Dt_Emissao, int32_t No_COO, int32_t No_ContadorGNF,
                                           int32_t No_ContadorGRG, int32_t No_ContadorCDC,
                                           const QString& Ds_TipoDocumento, const QDateTime& Dt_Inicio,
                                           const QDateTime& Dt_Fim, bool Ic_Sangria, bool Ic_Suprimento,
                                           const Currency& Vl_Documento)
{
    protegido("IncluirLogDocumentoEmitidoECF", [&] {
        // Indents the values to sit under the column names in the statement; it has no meaning for
        // the database.
        const QString valor = QStringLiteral("            ");
        // Columns and values are paired by position alone, so a column added to the first list
        // needs its value at the same place in the second. Dt_Emissao is written as a day without
        // time, while Dt_Inicio and Dt_Fim keep theirs.
        const QString sql = comCR({
            QStringLiteral("INSERT INTO LogDocumentoEmitidoECF"),
            QStringLiteral("           (Cd_PessoaUsuaria,"),
            QStringLiteral("            No_Impressora,"),
            QStringLiteral("            Dt_Emissao,"),
            QStringLiteral("            No_COO,"),
            QStringLiteral("            No_ContadorGNF,"),
            QStringLiteral("            No_ContadorGRG,"),
            QStringLiteral("            No_ContadorCDC,"),
            QStringLiteral("            Ds_TipoDocumento,"),
            QStringLiteral("            Dt_Inicio,"),
            QStringLiteral("            Dt_Fim,"),
            QStringLiteral("            Ic_Sangria,"),
            QStringLiteral("            Ic_Suprimento,"),
            QStringLiteral("            Vl_Documento)"),
            QStringLiteral("VALUES     (") + n(ObVO().Cd_PessoaUsuaria) + QLatin1Char(','),
            valor + n(ObVO().No_Impressora) + QLatin1Char(','),
            valor + DALModulo::DateSemHoraToSql(Dt_Emissao) + QLatin1Char(','),
            valor + n(No_COO) + QLatin1Char(','),
            valor + n(No_ContadorGNF) + QLatin1Char(','),
            valor + n(No_ContadorGRG) + QLatin1Char(','),
            valor + n(No_ContadorCDC) + QLatin1Char(','),
            valor + dialeto().text(Ds_TipoDocumento) + QLatin1Char(','),
            valor + DALModulo::DateComHoraToSql(Dt_Inicio) + QLatin1Char(','),
            valor + DALModulo::DateComHoraToSql(Dt_Fim) + QLatin1Char(','),
            valor + DALModulo::BitToSql(Ic_Sangria) + QLatin1Char(','),
            valor + DALModulo::BitToSql(Ic_Suprimento) + QLatin1Char(','),
            valor + DALModulo::MoneyToSql(Vl_Documento, 3) + QLatin1Char(')'),
        });
        // The statement is finished before the connection is opened, so a value that cannot be
        // turned into SQL fails without having opened one.
        ConexaoAberta conexao(ObVOSistema(), QStringLiteral("DALECF.IncluirLogDocumentoEmitidoECF"));
        executar(sql);
        conexao.fechar();
    });
}

void DALECF::AtualizarValorGT(const Currency& Vl_GTotal)
{
    protegido("AtualizarValorGT", [&] {
        // Enciphered as the record enciphers it, so that its Vl_GTotal reads
        // back what is stored here.
        VOECF cifrado;
        // A scratch record does the enciphering: the setter takes the plain total and the
        // statement below picks up the enciphered text. The held record lends just its key and
        // keeps whatever total it had.
        cifrado.setVl_GTotal(Vl_GTotal);
        const QString sql = comCR({QStringLiteral("UPDATE ECF"),
                                   QStringLiteral("SET    Ds_GTotalCriptografado = ")
                                       + dialeto().text(cifrado.Ds_GTotalCriptografado)})
                            + condicaoDaImpressora();
        ConexaoAberta conexao(ObVOSistema(), QStringLiteral("DALECF.AtualizarValorGT"));
        executar(sql);
        conexao.fechar();
    });
}

QDateTime DALECF::Dt_UltimaAberturaDia()
{
    return protegido("Dt_UltimaAberturaDia", [&] {
        db::Recordset rs = abrir(comCR({QStringLiteral("SELECT Dt_UltimaAberturaDia"), QStringLiteral("FROM   ECF")})
                                 + condicaoDaImpressora());
        // Eof is tested first, as there is no value to read without a row. A missing row gives an
        // empty Variant and an unset column gives Null; the next line turns both into
        // Data::zero().
        const Variant momento = rs.Eof() ? Variant() : rs.valor(QStringLiteral("Dt_UltimaAberturaDia"));
        return momento.ehNull() || momento.ehEmpty() ? Data::zero() : momento.paraData();
    });
}

void DALECF::GravarAberturaDoDia(const QDateTime& momento)
{
    protegido("GravarAberturaDoDia", [&] {
        // The moment is written with its time, so Dt_UltimaAberturaDia gives back the hour of the
        // opening and not just its day.
        const QString sql = comCR({QStringLiteral("UPDATE ECF"),
                                   QStringLiteral("SET    Dt_UltimaAberturaDia = ") + DALModulo::DateComHoraToSql(momento)})
                            + condicaoDaImpressora();
        ConexaoAberta conexao(ObVOSistema(), QStringLiteral("DALECF.GravarAberturaDoDia"));
        executar(sql);
        conexao.fechar();
    });
}

Currency DALECF::ObterGTotalDeCupons()
{
    return protegido("ObterGTotalDeCupons", [&] {
        // An aggregate without GROUP BY gives one row even when no coupon matches, with Max then
        // Null; COALESCE makes that 0. The row and Null tests below leave total at its starting
        // value should either case still turn up.
        const QString sql = comCR({QStringLiteral("SELECT COALESCE(Max(Vl_GTotal),0) As UltimoVl_GTotal"),
                                   QStringLiteral("FROM   CupomFiscal")})
                            + condicaoDaImpressora();
        db::Recordset rs = abrir(sql);
        Currency total;
        if (rs.RecordCount() != 0) {
            const Variant ultimo = rs.valor(QStringLiteral("UltimoVl_GTotal"));
            if (!ultimo.ehNull())
                total = ultimo.paraCurrency();
        }
        rs.Close();
        return total;
    });
}

// ---- Day, period and identification queries ---------------------------------

db::Recordset DALECF::Rs_VolumeCombustiveisVendidos(const QDateTime& Dt_Emissao)
{
    return protegido("Rs_VolumeCombustiveisVendidos", [&] {
        // The day is compared with the coupon's Dt_Movimento, although the parameter is called
        // Dt_Emissao: a coupon issued on the 2nd but belonging to the movement of the 1st counts
        // for the 1st. Items are joined on company, printer, coupon number and issue date
        // together, so a coupon number that comes up again on another day does not bring in
        // foreign items.
        const QString sql = comCR({
            QStringLiteral("SELECT   Produto.Nm_Produto,"),
            QStringLiteral("         ItemCupomFiscal.Cd_Bomba,"),
            QStringLiteral("         Sum(ItemCupomFiscal.Qt_Unidade) As SomaDeQt_Unidade"),
            QStringLiteral("FROM     ItemCupomFiscal"),
            QStringLiteral("         INNER JOIN CupomFiscal On ItemCupomFiscal.Cd_PessoaUsuaria = CupomFiscal.Cd_PessoaUsuaria"),
            QStringLiteral("                               And ItemCupomFiscal.No_Impressora = CupomFiscal.No_Impressora"),
            QStringLiteral("                               And ItemCupomFiscal.No_CupomFiscal = CupomFiscal.No_CupomFiscal"),
            QStringLiteral("                               And ItemCupomFiscal.Dt_Emissao = CupomFiscal.Dt_Emissao"),
            QStringLiteral("         INNER JOIN Produto On ItemCupomFiscal.Cd_Produto = Produto.Cd_Produto"),
            QStringLiteral("WHERE    CupomFiscal.Cd_PessoaUsuaria = ") + n(ObVO().Cd_PessoaUsuaria),
            QStringLiteral("         And CupomFiscal.Dt_Movimento=") + DALModulo::DateSemHoraToSql(Dt_Emissao)
                + QLatin1Char(' '),
            QStringLiteral("         And CupomFiscal.No_Impressora=") + n(ObVO().No_Impressora),
            QStringLiteral("         And Produto.Fl_VendBomba <> 0"),
            QStringLiteral("GROUP BY Produto.Nm_Produto,"),
            QStringLiteral("         ItemCupomFiscal.Cd_Bomba"),
        });
        return abrirDesligada(sql);
    });
}

QDateTime DALECF::DataUltimoMovimento()
{
    return protegido("DataUltimoMovimento", [&] {
        // The result is named Dt_Emissao but holds the highest Dt_Movimento; the read below goes
        // by that alias, so the two must change together.
        const QString sql = comCR({QStringLiteral("SELECT Max(Dt_Movimento) As Dt_Emissao"),
                                   QStringLiteral("FROM   CupomFiscal"),
                                   QStringLiteral("WHERE  CupomFiscal.Cd_PessoaUsuaria = ") + n(ObVO().Cd_PessoaUsuaria),
                                   QStringLiteral("       And CupomFiscal.No_Impressora = ") + n(ObVO().No_Impressora)});
        db::Recordset rs = abrir(sql);
        QDateTime ultimo = Data::zero();
        if (rs.RecordCount() != 0) {
            const Variant dia = rs.valor(QStringLiteral("Dt_Emissao"));
            // This is the test that catches a printer without coupons: Max then still gives one
            // row, but with Null in it, and ultimo stays at Data::zero().
            if (!dia.ehNull())
                ultimo = dia.paraData();
        }
        rs.Close();
        return ultimo;
    });
}

db::Recordset DALECF::registro60(const char* membro, const QString& tabela, const QDateTime& Dt_Movimento)
{
    // Both type-60 queries share this body, and membro hands protegido the name of the public
    // member that was called. The table name goes into the text as it is, so it must be a fixed
    // name of a table that has the company, printer and Dt_Movimento columns.
    return protegido(membro, [&] {
        const QString sql = comCR({QStringLiteral("SELECT *"), QStringLiteral("FROM   ") + tabela})
                            + condicaoDaImpressora()
                            + comCR({QStringLiteral("       And Dt_Movimento = ")
                                     + DALModulo::DateSemHoraToSql(Dt_Movimento)});
        return abrirDesligada(sql);
    });
}

db::Recordset DALECF::Rs_Registro60Analitico(const QDateTime& Dt_Movimento)
{
    return registro60("Rs_Registro60Analitico", QStringLiteral("ECFRegistro60Analitico"), Dt_Movimento);
}

db::Recordset DALECF::Rs_Registro60Mestre(const QDateTime& Dt_Movimento)
{
    return registro60("Rs_Registro60Mestre", QStringLiteral("ECFRegistro60Mestre"), Dt_Movimento);
}

db::Recordset DALECF::rsRecebimentosPorPeriodo(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    return protegido("rsRecebimentosPorPeriodo", [&] {
        const QString empresa = n(ObVO().Cd_PessoaUsuaria);
        // Both ends are written without a time, so the span closes at the first instant of the
        // last day. With 1 and 31 March, a row stamped 31 March 00:00 is in and one stamped 31
        // March 10:00 is out.
        const QString periodo = DALModulo::DateSemHoraToSql(Dt_Inicial) + QStringLiteral(" And ")
                                + DALModulo::DateSemHoraToSql(Dt_Final);
        const QString tabela = DialetoSql::temp(recebimentoCaixa);
        const db::Motor motor = dialeto().motor();
        // Gives a column type in the words of the running engine, so that a single CREATE text
        // serves whichever engine the dialect reports.
        const auto tipo = [&](TipoColuna t) { return t.ddl(motor); };

        // The work table lives as long as the connection; a call made again
        // on the same connection starts from an empty one.
        executar(DialetoSql::dropTemp(recebimentoCaixa));
        // Both amounts refuse Null, which is why each insert below writes 0 into the one it does
        // not fill, and why the coupon insert has an Else 0: a receipt whose Tp_DocDebito is not
        // 20 still brings its type name, with nothing in the fiscal column.
        executar(comCR({DialetoSql::createTemp(recebimentoCaixa) + QStringLiteral(" ("),
                        QStringLiteral("   Nm_TipoRecebimento ") + tipo(tipos::VarChar(40)) + QStringLiteral(" NOT NULL,"),
                        QStringLiteral("   Vl_RecebimentoFiscal ") + tipo(tipos::Money) + QStringLiteral(" NOT NULL,"),
                        QStringLiteral("   Vl_RecebimentoNaoFiscal ") + tipo(tipos::Money) + QStringLiteral(" NOT NULL"),
                        QStringLiteral(");")}));
        // What paid the printer's coupons of the period.
        executar(comCR({
            QStringLiteral("INSERT   INTO ") + tabela,
            QStringLiteral("SELECT   TipoRecebimento.Nm_TipoRecebimento,"),
            QStringLiteral("         Case when Tp_DocDebito = 20 then Vl_Recebimento /* Pagamento de Venda */"),
            QStringLiteral("         Else 0"),
            QStringLiteral("         End As Vl_RecebimentoFiscal,"),
            QStringLiteral("         0 As Vl_RecebimentoNaoFiscal"),
            QStringLiteral("FROM     Recebimento"),
            QStringLiteral("         INNER JOIN TipoRecebimento On TipoRecebimento.Cd_TipoRecebimento = Recebimento.Cd_TipoRecebimento"),
            QStringLiteral("         INNER JOIN RecebimentoCupom on RecebimentoCupom.Cd_PessoaUsuaria = Recebimento.Cd_PessoaUsuaria"),
            QStringLiteral("                    And RecebimentoCupom.No_Recebimento = Recebimento.No_Recebimento"),
            QStringLiteral("WHERE    RecebimentoCupom.Cd_PessoaUsuaria = ") + empresa,
            QStringLiteral("         And RecebimentoCupom.No_Impressora = ") + n(ObVO().No_Impressora),
            QStringLiteral("         And RecebimentoCupom.Dt_Emissao Between ") + periodo,
        }));
        // The company's cash supplies of the period, at any printer.
        executar(comCR({
            QStringLiteral("INSERT   INTO ") + tabela,
            QStringLiteral("SELECT   TipoRecebimento.Nm_TipoRecebimento,"),
            QStringLiteral("         0 As Vl_RecebimentoFiscal,"),
            QStringLiteral("         Vl_Recebimento As Vl_RecebimentoNaoFiscal"),
            QStringLiteral("FROM     Recebimento"),
            QStringLiteral("         INNER JOIN TipoRecebimento On TipoRecebimento.Cd_TipoRecebimento = Recebimento.Cd_TipoRecebimento"),
            QStringLiteral("WHERE    Recebimento.Cd_PessoaUsuaria = ") + empresa,
            QStringLiteral("         And Recebimento.Dt_Lancamento Between ") + periodo,
            QStringLiteral("         And Recebimento.Ic_Suprimento = 1;"),
        }));
        // Grouping merges the two inserts by name: 100 of coupons and 30 of supplies under the
        // same type come out as one row with 100 and 30. The result is detached, so it no longer
        // needs the work table when a later call drops it.
        return abrirDesligada(comCR({QStringLiteral("SELECT   Nm_TipoRecebimento,"),
                                     QStringLiteral("         Sum(Vl_RecebimentoFiscal) as Vl_RecebimentoFiscal,"),
                                     QStringLiteral("         SUM(Vl_RecebimentoNaoFiscal) as Vl_RecebimentoNaoFiscal"),
                                     QStringLiteral("FROM     ") + tabela,
                                     QStringLiteral("GROUP BY Nm_TipoRecebimento")}));
    });
}

db::Recordset DALECF::rsIdentificacaoECF(const QString& Ds_TipoECF, const QString& Ds_MarcaECF,
                                         const QString& Ds_ModeloECF, const QString& Ds_VersaoSoftwareBasicoECF)
{
    return protegido("rsIdentificacaoECF", [&] {
        // The trim comes after the special characters are taken out, because their removal can
        // leave blanks at the ends. The stored version is compared as it stands, so it matches
        // just when it is kept in this reduced form.
        const QString versao = Modulo::semEspacos(DALModulo::RetiraCaracteresEspeciaisMantendoEspaco(Ds_VersaoSoftwareBasicoECF));
        // The four texts must all be equal for a row to come back. A model that is not registered
        // gives an empty record set and no error.
        const QString sql = comCR({
            QStringLiteral("SELECT  *"),
            QStringLiteral("FROM    IdentificacaoECF"),
            QStringLiteral("WHERE   Ds_TipoECF = ") + dialeto().text(Modulo::semEspacos(Ds_TipoECF)),
            QStringLiteral("        And Ds_MarcaECF = ") + dialeto().text(Modulo::semEspacos(Ds_MarcaECF)),
            QStringLiteral("        And Ds_ModeloECF = ") + dialeto().text(Modulo::semEspacos(Ds_ModeloECF)),
            QStringLiteral("        And Ds_VersaoSoftwareBasicoECF = ") + dialeto().text(versao),
        });
        return abrirDesligada(sql);
    });
}
