#include "DALModulo.h"
#include "Data.h"

#include "Cp1252.h"
#include "Currency.h"
#include "DialetoSql.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "Modulo.h"
#include "ObjetoDAL.h"
#include "ObjetoValor.h"
#include "Recordset.h"
#include "SistemaDeArquivos.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <charconv>
#include <cmath>

namespace DALModulo {

namespace {

const QString CR = QStringLiteral("\r");
const QString recuo = QStringLiteral("         ");  // continuation lines: nine spaces


// The formatters re-raise with " -> , vexo.<routine>, " appended, as the
// library always did.
template <class F>
auto relancarFormatador(const char* rotina, F&& corpo) -> decltype(corpo())
{
    try {
        return corpo();
    } catch (...) {
        Erro e = Erro::atual();
        e.acrescentarFonte(QStringLiteral(" -> , vexo.%1, ").arg(QLatin1String(rotina)));
        throw e;
    }
}

[[noreturn]] void argumentoInvalido(const QString& detalhe)
{
    throw Erro(ErroNumero::ArgumentoInvalido, QStringLiteral("Chamada de procedimento ou argumento inválido: ") + detalhe);
}

// ---- Builders ----

enum class Lista { Condicao, Having, Chave };

[[noreturn]] void semForma(const QString& campo, const Variant& valor)
{
    throw Erro(ErroNumero::TipoIncompativel,
               QStringLiteral("Tipos incompatíveis: o valor de %1 (tipo %2) não tem forma nesta lista do comando SQL.")
                   .arg(campo)
                   .arg(static_cast<int>(valor.tipo())));
}

// "name = value " (with CR in a key list), the value read from the record.
QString termo(const DialetoSql& dialeto, const ObjetoValor& vo, const QString& campo, Lista lista)
{
    const Variant v = vo.obter(campo);
    QString valor;
    switch (v.tipo()) {
    case VarType::Byte: case VarType::Integer: case VarType::Long:
        valor = QString::number(v.paraLong());
        break;
    case VarType::Currency:
        valor = DialetoSql::money(v.paraCurrency());
        break;
    case VarType::Double:
        if (lista != Lista::Condicao)
            semForma(campo, v);
        valor = DialetoSql::number(v.paraDouble());
        break;
    case VarType::Date:
        valor = DialetoSql::date(v.paraData());
        break;
    case VarType::String:
        valor = dialeto.text(v.paraString());
        break;
    case VarType::Boolean:
        if (lista != Lista::Condicao)
            semForma(campo, v);
        return campo + (v.paraBoolean() ? QStringLiteral(" <> 0 ") : QStringLiteral(" = 0 "));
    default:
        semForma(campo, v);
    }
    return campo + QStringLiteral(" = ") + valor + QLatin1Char(' ') + (lista == Lista::Chave ? CR : QString());
}

QString termos(const DialetoSql& dialeto, const ObjetoValor& vo, const QStringList& campos, Lista lista,
               const QString& separador)
{
    QStringList partes;
    partes.reserve(campos.size());
    for (const QString& campo : campos)
        partes << termo(dialeto, vo, campo, lista);
    return partes.join(separador);
}

// Names one per line, ", " between them, " " and CR after the last.
QString nomes(const QStringList& campos)
{
    return campos.join(QStringLiteral(", ") + CR + recuo) + QLatin1Char(' ') + CR;
}

struct PartesSelect {
    const DialetoSql& dialeto;
    const QString& tabela;
    const ObjetoValor& vo;
    const QStringList& campos;
    const QStringList& condicoes;
    const QStringList& agrupamento;
    const QStringList& having;
    const QStringList& ordem;
};

// filtroExcluidos: the soft-delete filter of sqlSelect2, or nothing.
QString montarSelect(const PartesSelect& p, bool filtroExcluidos)
{
    QString sql = QStringLiteral("SELECT   ") + (p.campos.isEmpty() ? QStringLiteral("* ") + CR : nomes(p.campos));
    sql += QStringLiteral("FROM     ") + p.tabela + QLatin1Char(' ') + CR;
    if (!p.condicoes.isEmpty())
        sql += QStringLiteral("WHERE    ")
               + termos(p.dialeto, p.vo, p.condicoes, Lista::Condicao, QStringLiteral("and ") + CR + recuo) + QLatin1Char(' ')
               + CR;
    const bool outraClausula = !p.agrupamento.isEmpty() || !p.having.isEmpty() || !p.ordem.isEmpty();
    if (filtroExcluidos) {
        sql += p.condicoes.isEmpty() ? QStringLiteral("WHERE    Ic_Excluido = 0")
                                     : recuo + QStringLiteral("and Ic_Excluido = 0");
        // The filter ends without a line end; a clause after it needs one.
        if (outraClausula)
            sql += QLatin1Char(' ') + CR;
    }
    if (!p.agrupamento.isEmpty())
        sql += QStringLiteral("GROUP BY ") + nomes(p.agrupamento);
    if (!p.having.isEmpty())
        sql += QStringLiteral("HAVING ") + termos(p.dialeto, p.vo, p.having, Lista::Having, QStringLiteral("and ") + CR + recuo)
               + CR;
    if (!p.ordem.isEmpty())
        sql += QStringLiteral("ORDER BY ") + nomes(p.ordem);
    return sql;
}

QString condicaoDeChaves(const DialetoSql& dialeto, const ObjetoValor& vo, const QStringList& chaves)
{
    return QStringLiteral("WHERE ") + termos(dialeto, vo, chaves, Lista::Chave, QStringLiteral("      and "));
}

// ---- Row copies ----

bool ehCampoCodigo(const QString& nome)
{
    return nome.startsWith(QLatin1String("CD_"), Qt::CaseInsensitive);
}

bool ehZeroNumerico(const Variant& v)
{
    switch (v.tipo()) {
    case VarType::Byte: case VarType::Integer: case VarType::Long: case VarType::Single: case VarType::Double:
    case VarType::Currency:
        return v.paraDouble() == 0;
    default:
        return false;
    }
}

int32_t empresaUsuaria(const ObjetoDAL& dal)
{
    const VOEmpresaUsuaria* empresa = dal.ObVOSistema().ObVOEmpresaUsuaria();
    if (!empresa)
        throw Erro(ErroNumero::ObjetoNaoDefinido,
                   QStringLiteral("Variável de objeto ou variável do bloco With não definida: ObVOEmpresaUsuaria"));
    return empresa->Cd_PessoaUsuaria();
}

// The value the field takes for the record's value, by the copier's rules.
Variant valorParaCampo(const ObjetoDAL& dal, const db::Field& campo, const Variant& valor)
{
    static const QDateTime inicio1900 = Data::civil(QDate(1900, 1, 1), QTime(0, 0));
    if (valor.tipo() == VarType::Date)
        return valor.paraData() < inicio1900 ? Variant::null() : valor;
    const QString nome = campo.Name();
    if (ehCampoCodigo(nome)) {
        if (ehZeroNumerico(valor))
            return nome == QLatin1String("Cd_PessoaUsuaria") ? Variant(empresaUsuaria(dal)) : Variant::null();
        if (valor.tipo() == VarType::String && valor.paraString().isEmpty())
            return Variant::null();
    }
    if (valor.tipo() == VarType::String) {
        const int tamanho = campo.DefinedSize();
        if (tamanho >= 1 && tamanho <= 999)
            return Variant(valor.paraString().left(tamanho));
    }
    return valor;
}

bool ignoradoAoGravar(int32_t numero)
{
    return numero == ErroNumero::TipoIncompativel || numero == ErroNumero::PropriedadeInexistente
           || numero == ErroNumero::ErroDeAutomacao;
}

bool ignoradoAoLer(int32_t numero)
{
    return ignoradoAoGravar(numero) || numero == ErroNumero::UsoInvalidoDeNull
           || numero == ErroNumero::PropriedadeSemLet;
}

// ---- Literal formatters ----

// The pattern "0." followed by the decimals, written the Brazilian way and
// made SQL-ready.
QString textoDecimal(double valor, uint8_t casas)
{
    if (!std::isfinite(valor))
        throw Erro::doRuntime(ErroNumero::Overflow);
    return SubstituirVirgulaPorPonto(
        FormatoBR::numero(valor, QStringLiteral("0.") + QString(casas, QLatin1Char('0'))));
}

// A single-precision value as the decimal it was written as (3.7f is 3.7,
// not 3.7000000476837...).
double decimalDeSingle(float valor)
{
    char texto[32];
    const auto r = std::to_chars(texto, texto + sizeof texto, valor);
    return QByteArray(texto, r.ptr - texto).toDouble();
}

QString inteiroToSql(int32_t valor, bool nuloSeZero)
{
    return valor == 0 && nuloSeZero ? QStringLiteral("Null") : QString::number(valor);
}

// ---- Text cleaning ----

// The character's code in Windows-1252; characters outside it read as '?'.
uint8_t codigoAnsi(QChar c)
{
    if (c.unicode() < 128)
        return static_cast<uint8_t>(c.unicode());
    return static_cast<uint8_t>(Cp1252::codificarComSubstituicao(QStringView(&c, 1)).at(0));
}

template <class Mantem>
QString manter(const QString& texto, Mantem mantem)
{
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto)
        if (mantem(codigoAnsi(c)))
            r += c;
    return r;
}

bool ehDigito(uint8_t c)
{
    return c >= '0' && c <= '9';
}

bool ehLetraAscii(uint8_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

void exigirMenosDe255(const QString& texto)
{
    if (texto.size() >= 255)
        throw Erro::doRuntime(ErroNumero::Overflow);
}

// Half of the shortfall, a half rounded to the even number.
int metadeParaPar(int falta)
{
    const int metade = falta / 2;
    if (falta % 2 == 0)
        return metade;
    return metade % 2 == 0 ? metade : metade + 1;
}

}  // namespace

// ---- Statement builders ----

QString sqlSelect(const VOSistema& sistema, const QString& tabela, const ObjetoValor& vo, const QStringList& campos,
                  const QStringList& condicoes, const QStringList& agrupamento, const QStringList& having,
                  const QStringList& ordem)
{
    return relancarComFonte("DALModulo", "sqlSelect", [&] {
        const DialetoSql* dialeto = DialetoSql::doBanco(sistema.Cd_BD);
        if (!dialeto)
            return QString();
        return montarSelect({*dialeto, tabela, vo, campos, condicoes, agrupamento, having, ordem}, false);
    });
}

QString sqlSelect2(const VOSistema& sistema, const QString& tabela, const ObjetoValor& vo, const QStringList& campos,
                   const QStringList& condicoes, bool incluirExcluidos, const QStringList& agrupamento,
                   const QStringList& having, const QStringList& ordem)
{
    return relancarComFonte("DALModulo", "sqlSelect2", [&] {
        const DialetoSql* dialeto = DialetoSql::doBanco(sistema.Cd_BD);
        if (!dialeto)
            return QString();
        return montarSelect({*dialeto, tabela, vo, campos, condicoes, agrupamento, having, ordem},
                            !incluirExcluidos);
    });
}

QString sqlDelete(const VOSistema& sistema, const QString& tabela, const ObjetoValor& vo, const QStringList& chaves)
{
    return relancarComFonte("DALModulo", "sqlDelete", [&] {
        const DialetoSql* dialeto = DialetoSql::doBanco(sistema.Cd_BD);
        if (!dialeto)
            return QString();
        return QStringLiteral("DELETE ") + CR + QStringLiteral("FROM ") + tabela + QLatin1Char(' ') + CR
               + condicaoDeChaves(*dialeto, vo, chaves);
    });
}

QString sqlIndicadorExcluido(const VOSistema& sistema, const QString& tabela, const ObjetoValor& vo,
                             const QStringList& chaves)
{
    return relancarComFonte("DALModulo", "sqlIndicadorExcluido", [&] {
        const DialetoSql* dialeto = DialetoSql::doBanco(sistema.Cd_BD);
        if (!dialeto)
            return QString();
        return QStringLiteral("UPDATE ") + tabela + QLatin1Char(' ') + CR + QStringLiteral("SET    Ic_Excluido = ")
               + DialetoSql::boolean(true) + CR + condicaoDeChaves(*dialeto, vo, chaves);
    });
}

// ---- Row copies ----

void TransferirDadosDeVOParaBd(const ObjetoDAL& dal, ObjetoValor& vo, db::Recordset& rs,
                               const std::function<bool(const QString&)>& gravar)
{
    relancarComFonte("DALModulo", "TransferirDadosDeVOParaBd", [&] {
        const int total = rs.FieldCount();
        for (int i = 0; i < total; ++i) {
            db::Field campo = rs.Fields(i);
            Variant valor;
            if ((gravar && !gravar(campo.Name())) || !pegarValorCampoEmVO(vo, campo.Name(), valor))
                continue;
            try {
                // No column is generated by the database here (the keys come
                // from the general sequencer); were one, its value would go
                // to the record instead.
                if (campo.IsAutoIncrement())
                    vo.definir(campo.Name(), campo.Value());
                else
                    campo.setValue(valorParaCampo(dal, campo, valor));
            } catch (...) {
                if (!ignoradoAoGravar(Erro::atual().numero()))
                    throw;
            }
        }
    });
}

namespace {

// The failure a column's copy would raise, found without raising it: a throw
// for every Null column cost more than the whole copy.
int32_t recusaPrevista(const DescritorPropriedade* p, const Variant& valor)
{
    if (!p)
        return ErroNumero::PropriedadeInexistente;
    if (p->definir == &vo::semEscrita)
        return ErroNumero::PropriedadeSemLet;
    return valor.ehNull() ? ErroNumero::UsoInvalidoDeNull : 0;
}

}  // namespace

void TransferirDadosDeBdParaVO(db::Recordset& rs, ObjetoValor& vo, int32_t tambemIgnorado)
{
    const TabelaPropriedades& propriedades = vo.tabela();
    const int total = rs.FieldCount();
    for (int i = 0; i < total; ++i) {
        db::Field campo = rs.Fields(i);
        const Variant valor = campo.Value();
        const DescritorPropriedade* propriedade = propriedades.achar(campo.Name());
        const int32_t previsto = recusaPrevista(propriedade, valor);
        if (previsto != 0 && ignoradoAoLer(previsto))
            continue;
        try {
            propriedade->definir(vo, valor);
        } catch (...) {
            const int32_t numero = Erro::atual().numero();
            if (!ignoradoAoLer(numero) && (tambemIgnorado == 0 || numero != tambemIgnorado))
                throw;
        }
    }
}

bool pegarValorCampoEmVO(const ObjetoValor& vo, const QString& nome, Variant& valor)
{
    try {
        valor = vo.obter(nome);
        return true;
    } catch (const Erro&) {
        return false;
    }
}

bool pegarValorCamposSequencial(const ObjetoDAL& dal, db::Recordset& rs)
{
    return relancarComFonte("DALModulo", "pegarValorCamposSequencial", [&] {
        if (!dal.temCampoSequencial())
            return false;
        for (const QString& nome : dal.nomeCamposSequencial())
            dal.ObVO().definir(nome, rs.Fields(nome).Value());
        return true;
    });
}

QString SubstituirVirgulaPorPonto(const QString& texto)
{
    QString r = Modulo::semEspacos(texto);
    r.remove(QLatin1Char('.'));
    r.replace(QLatin1Char(','), QLatin1Char('.'));
    return r;
}

// ---- Literal formatters ----

QString TinyIntToSql(int16_t valor, bool nuloSeZero)
{
    return inteiroToSql(valor, nuloSeZero);
}

QString SmallIntToSql(int16_t valor, bool nuloSeZero)
{
    return inteiroToSql(valor, nuloSeZero);
}

QString IntToSql(int32_t valor, bool nuloSeZero)
{
    return inteiroToSql(valor, nuloSeZero);
}

QString FloatToSql(float valor, uint8_t casas)
{
    return relancarFormatador("FloatToSql", [&] { return textoDecimal(decimalDeSingle(valor), casas); });
}

QString SingleToSql(float valor, uint8_t casas)
{
    return relancarFormatador("SingleToSql", [&] { return textoDecimal(decimalDeSingle(valor), casas); });
}

QString RealToSql(float valor, uint8_t casas)
{
    return relancarFormatador("RealToSql", [&] { return textoDecimal(decimalDeSingle(valor), casas); });
}

QString DoubleToSql(double valor, uint8_t casas)
{
    return relancarFormatador("DoubleToSql", [&] { return textoDecimal(valor, casas); });
}

QString MoneyToSql(const Currency& valor, uint8_t casas)
{
    return SubstituirVirgulaPorPonto(FormatoBR::numero(valor, QStringLiteral("0.") + QString(casas, QLatin1Char('0'))));
}

QString MoneyDoDecimalToSql(const QString& decimal)
{
    return relancarFormatador("MoneyDoDecimalToSql", [&] {
        constexpr qsizetype casas = 4;
        const qsizetype ponto = decimal.indexOf(QLatin1Char('.'));
        const qsizetype cortado = ponto < 0 ? decimal.size() : qMin(decimal.size(), ponto + 1 + casas);
        bool ok = false;
        Currency valor = Currency::deTextoSql(decimal.left(cortado), &ok);
        const QStringView resto = QStringView(decimal).mid(cortado);
        if (!ok || !std::all_of(resto.begin(), resto.end(), [](QChar c) { return c.isDigit(); }))
            argumentoInvalido(QStringLiteral("número decimal \"%1\"").arg(decimal));
        if (!resto.isEmpty() && resto.front() >= QLatin1Char('5'))
            valor += Currency::deUnidades(decimal.trimmed().startsWith(QLatin1Char('-')) ? -1 : 1);
        return DialetoSql::money(valor);
    });
}

QString VarCharToSql(const DialetoSql& dialeto, const QString& texto, int16_t tamanhoMaximo, bool nuloSeVazio)
{
    return relancarFormatador("VarCharToSql", [&] {
        if (tamanhoMaximo < 0)
            argumentoInvalido(QStringLiteral("tamanho máximo %1").arg(tamanhoMaximo));
        if (texto.isEmpty() && nuloSeVazio)
            return QStringLiteral("Null");
        return dialeto.text(texto.left(tamanhoMaximo));
    });
}

QString DateSemHoraToSql(const QDateTime& data)
{
    return DialetoSql::date(data);
}

QString DateComHoraToSql(const QDateTime& data)
{
    return DialetoSql::dateTime(data);
}

QString BitToSql(bool valor)
{
    return DialetoSql::boolean(valor);
}

int16_t BooleanToBit(bool valor)
{
    return valor ? 1 : 0;
}

// ---- Text cleaning and fixed-width fields ----

QString RetiraCaracteresEspeciaisMantendoEspaco(const QString& texto)
{
    return manter(texto, [](uint8_t c) { return (c >= ' ' && c <= '9') || ehLetraAscii(c); });
}

QString RetiraCaracteresEspeciais(const QString& texto)
{
    return relancarComFonte("DALModulo", "RetiraCaracteresEspeciais", [&] {
        exigirMenosDe255(texto);
        return manter(texto, [](uint8_t c) { return ehDigito(c) || ehLetraAscii(c); });
    });
}

QString RetiraCaracteresNaoNumericos(const QString& texto)
{
    return relancarComFonte("DALModulo", "RetiraCaracteresNaoNumericos", [&] {
        exigirMenosDe255(texto);
        return Modulo::soDigitos(texto);
    });
}

QString FixaTamanhoVariavel(QString& valor, int16_t largura, const QString& preenchimento, int32_t alinhamento)
{
    return relancarFormatador("FixaTamanhoVariavel", [&] {
        const QString aparado = Modulo::semEspacos(valor);
        if (largura < 0)
            argumentoInvalido(QStringLiteral("largura %1").arg(largura));
        QString resultado;
        if (largura < aparado.size()) {
            resultado = aparado.left(largura);
        } else {
            if (preenchimento.isEmpty())
                argumentoInvalido(QStringLiteral("preenchimento vazio"));
            const int falta = largura - static_cast<int>(aparado.size());
            const QChar c = preenchimento.at(0);
            switch (alinhamento) {
            case 0: resultado = aparado + QString(falta, c); break;
            case 1: resultado = QString(falta, c) + aparado; break;
            case 2: {
                const int antes = metadeParaPar(falta);
                resultado = QString(antes, c) + aparado + QString(falta - antes, c);
                break;
            }
            default: resultado = aparado; break;
            }
        }
        valor = resultado;
        return resultado;
    });
}

// ---- One-line text files ----

void GravaLinhaArquivoTexto(const QString& caminho, const QString& linha)
{
    relancarComFonte("DALModule", "GravaLinhaArquivoTexto", [&] {
        SistemaDeArquivos::gravarArquivo(caminho, Cp1252::codificarComSubstituicao(linha) + QByteArrayLiteral("\r\n"));
    });
}

QString LeLinhaArquivoTexto(const QString& caminho)
{
    return relancarComFonte("DALModule", "LeLinhaArquivoTexto", [&] {
        const QFileInfo info(caminho);
        if (!info.exists() || !info.isFile() || info.isHidden())
            return QString();
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::ReadOnly))
            throw Erro(ErroNumero::PermissaoNegada, QStringLiteral("Permissão negada: ") + caminho);
        const QByteArray bytes = arquivo.readLine();
        qsizetype fim = 0;
        while (fim < bytes.size() && bytes.at(fim) != '\r' && bytes.at(fim) != '\n')
            ++fim;
        // An editor may have saved it as UTF-8 with a byte-order mark.
        return Cp1252::decodificarArquivo(bytes.left(fim));
    });
}

}  // namespace DALModulo
