#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class Currency;
class DialetoSql;
class ObjetoDAL;
class ObjetoValor;
class QDateTime;
class Variant;
class VOSistema;
namespace db {
class Recordset;
}

// The shared module of the data-access library: the statement builders and
// the row copies every data-access class stands on, the SQL literal
// formatters, text cleaners, fixed-width fields and one-line text files.
//
// Statement text ends its lines with a carriage return alone (CR, no LF).
// Every value reaches SQL as a literal made here (or in DialetoSql): text
// quoted with its quotes doubled, numbers with a decimal point and no
// grouping, dates as 'YYYY-MM-DD HH:MM:SS', booleans as 1 and 0. Each routine
// re-raises a failure with its place appended to the source.
namespace DALModulo {

// ---- Statement builders -------------------------------------------------
// The value of each condition, having or key term is the record's property
// of the field's name, written by its kind: integers and money in their
// general form, doubles as their shortest decimal (condition lists only),
// dates at midnight, text quoted, booleans as "<> 0" / "= 0" (condition
// lists only). A value without a form in its list (single precision, Empty,
// Null, an object; a double or boolean as a key or having term) is refused
// with 13. The builders return "" for a database kind without a dialect
// (anything but Cd_BD 11 and 21).
//
//   sqlSelect(sistema, "Usuario", vo, {"Cd_Usuario", "Nm_Usuario"},
//             {"Cd_PessoaUsuaria", "Nm_Usuario"}, {}, {}, {"Nm_Usuario"})
//   SELECT   Cd_Usuario, \r         Nm_Usuario \rFROM     Usuario \r
//   WHERE    Cd_PessoaUsuaria = 1 and \r         Nm_Usuario = 'ANA'  \r
//   ORDER BY Nm_Usuario \r
QString sqlSelect(const VOSistema& sistema, const QString& tabela, const ObjetoValor& vo, const QStringList& campos,
                  const QStringList& condicoes, const QStringList& agrupamento = {}, const QStringList& having = {},
                  const QStringList& ordem = {});
// As sqlSelect, keeping soft-deleted rows out (Ic_Excluido = 0) unless
// incluirExcluidos.
QString sqlSelect2(const VOSistema& sistema, const QString& tabela, const ObjetoValor& vo, const QStringList& campos,
                   const QStringList& condicoes, bool incluirExcluidos, const QStringList& agrupamento = {},
                   const QStringList& having = {}, const QStringList& ordem = {});
// "DELETE \rFROM T \rWHERE k1 = 1 \r      and k2 = 5 \r". An empty key list
// leaves "WHERE " with nothing after it, which the database refuses.
QString sqlDelete(const VOSistema& sistema, const QString& tabela, const ObjetoValor& vo, const QStringList& chaves);
// The soft delete: "UPDATE T \rSET    Ic_Excluido = 1\rWHERE " and the key terms.
QString sqlIndicadorExcluido(const VOSistema& sistema, const QString& tabela, const ObjetoValor& vo,
                             const QStringList& chaves);

// ---- Row copies ---------------------------------------------------------
// Writes every property of vo into the field of the same name of the
// record set's current row (the caller saves the row): a field vo lacks is
// left alone; a date before 01/01/1900 (the empty date, a time of day alone)
// is written as Null; a code field (Cd_...) holding 0 or "" as Null, except
// Cd_PessoaUsuaria at 0, which takes the user company of the system record;
// text is cut to the column's width below 1000. A value a field refuses with
// 13, 438 or 440 leaves that field as it stood.
// With `gravar`, only the fields it accepts by name are written.
void TransferirDadosDeVOParaBd(const ObjetoDAL& dal, ObjetoValor& vo, db::Recordset& rs,
                               const std::function<bool(const QString&)>& gravar = {});
// Copies the current row into vo, column by column, each into the property of
// its name: a column vo lacks, a Null, or a value the property cannot take
// (13, 94, 438, 440, 451, and `tambemIgnorado` when not 0: a record's own
// refusal of a stored value) leaves the property as it was.
void TransferirDadosDeBdParaVO(db::Recordset& rs, ObjetoValor& vo, int32_t tambemIgnorado = 0);
// Reads a property by name; false, leaving valor alone, when it cannot be read.
bool pegarValorCampoEmVO(const ObjetoValor& vo, const QString& nome, Variant& valor);
// When the table has generated fields, copies each of them from the current
// row into the record and answers true; otherwise false and nothing copied.
bool pegarValorCamposSequencial(const ObjetoDAL& dal, db::Recordset& rs);
// Trims, drops every point and turns every comma into a point: a number
// written the Brazilian way becomes SQL's ("1.234,56" -> "1234.56").
QString SubstituirVirgulaPorPonto(const QString& texto);

// ---- Literal formatters -------------------------------------------------
// Integers in general form; "Null" for 0 when nuloSeZero.
QString TinyIntToSql(int16_t valor, bool nuloSeZero);
QString SmallIntToSql(int16_t valor, bool nuloSeZero);
QString IntToSql(int32_t valor, bool nuloSeZero);
// Exactly `casas` decimals, rounded half away from zero, a decimal point and
// no grouping ("1234.50"; with 0 decimals the text ends in the point: "4.").
QString FloatToSql(float valor, uint8_t casas);
QString SingleToSql(float valor, uint8_t casas);
QString RealToSql(float valor, uint8_t casas);
QString DoubleToSql(double valor, uint8_t casas);
QString MoneyToSql(const Currency& valor, uint8_t casas);
// A decimal figure of more places ("1.615594") for a money column, which
// keeps four: rounded to them as the server rounds a literal, halves away
// from zero ("1.6156"), so that both engines store one value where SQLite
// would keep every place. A text that is no decimal raises 5.
QString MoneyDoDecimalToSql(const QString& decimal);
// The first tamanhoMaximo characters as the dialect's text literal; "Null"
// for an empty text when nuloSeVazio. A negative maximum raises 5.
QString VarCharToSql(const DialetoSql& dialeto, const QString& texto, int16_t tamanhoMaximo, bool nuloSeVazio);
// 'YYYY-MM-DD 00:00:00' and 'YYYY-MM-DD HH:MM:SS', the one form both engines
// compare correctly; the empty date is written like any other.
QString DateSemHoraToSql(const QDateTime& data);
QString DateComHoraToSql(const QDateTime& data);
// "1" / "0" and 1 / 0: bit columns hold 1 for true.
QString BitToSql(bool valor);
int16_t BooleanToBit(bool valor);

// ---- Text cleaning and fixed-width fields --------------------------------
// By each character's Windows-1252 code: keeps the space, ! to 9, A-Z, a-z.
QString RetiraCaracteresEspeciaisMantendoEspaco(const QString& texto);
// Keeps 0-9, A-Z, a-z; 255 characters or more raise 6.
QString RetiraCaracteresEspeciais(const QString& texto);
// Keeps the digits; 255 characters or more raise 6.
QString RetiraCaracteresNaoNumericos(const QString& texto);
// The trimmed value cut or padded to the width with the fill's first
// character: alinhamento 0 text to the left, 1 to the right, 2 centred (the
// left share of the shortfall rounded half to even), anything else trimmed
// only. The result is also stored into valor. An empty fill raises 5 when
// the value is not cut.
QString FixaTamanhoVariavel(QString& valor, int16_t largura, const QString& preenchimento, int32_t alinhamento);

// ---- One-line text files (Windows-1252, CR LF) --------------------------
// Replaces the file with the line and a CR LF.
void GravaLinhaArquivoTexto(const QString& caminho, const QString& linha);
// The first line of a normal file (not hidden, not a folder), or "" when
// there is none or it cannot be read once open.
QString LeLinhaArquivoTexto(const QString& caminho);

}  // namespace DALModulo
