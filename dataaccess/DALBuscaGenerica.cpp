#include "DALBuscaGenerica.h"

#include "CaixaMensagem.h"
#include "ColunaBusca.h"
#include "Connection.h"
#include "Currency.h"
#include "DALModulo.h"
#include "Data.h"
#include "DialetoSql.h"
#include "Erro.h"
#include "Erros.h"
#include "ErrosQuintor.h"
#include "FormatoBR.h"
#include "FormularioBuscaGenerica.h"
#include "Recordset.h"
#include "TiposAdo.h"
#include "VOSistema.h"

#include <QCoreApplication>
#include <QDate>

namespace {

const char* const Classe = "DALBuscaGenerica";
const char* const MembroCarregar = "CarregarMSFlexGridDeBusca";
const QLatin1Char CR('\r');

[[noreturn]] void objetoNaoDefinido()
{
    throw Erro(ErroNumero::ObjetoNaoDefinido, QStringLiteral("Variável de objeto ou variável do bloco With não definida"));
}

template <class T>
T& definido(T* objeto)
{
    if (!objeto)
        objetoNaoDefinido();
    return *objeto;
}

// ---- Clauses ---------------------------------------------------------------

QString campoQualificado(const ColunaBusca& coluna)
{
    return coluna.Nm_Tabela.isEmpty() ? coluna.Nm_Campo : coluna.Nm_Tabela + QLatin1Char('.') + coluna.Nm_Campo;
}

template <class Filtro>
QString camposQualificados(const ColecaoColunaBusca& colunas, Filtro incluir)
{
    QStringList campos;
    for (const ColunaBusca& coluna : colunas)
        if (incluir(coluna))
            campos << campoQualificado(coluna);
    return campos.join(QLatin1String(", "));
}

// How an operator of the dialog compares, by the column's kind: money for
// equality or difference, dates by range, everything else as text (through
// LIKE with its wildcards where the operator searches inside the text).
struct FormaOperador {
    const char* operador;
    const char* numero;
    const char* data;
    const char* texto;  // nullptr: LIKE
    const char* antes;  // wildcards around the LIKE pattern
    const char* depois;
};

constexpr FormaOperador formas[] = {
    {"IGUAL A", " = ", " = ", " = ", "", ""},
    {"DIFERENTE DE", " <> ", " <> ", " <> ", "", ""},
    {"CONTENDO", " = ", " = ", nullptr, "%", "%"},
    {"INICIANDO COM", " = ", " >= ", nullptr, "", "%"},
    {"TERMINANDO COM", " = ", " <= ", nullptr, "%", ""},
};

// An operator the search does not know (the dialog offers an entry of one
// space) compares for equality, as money always does; a bare field would
// only make the database refuse the statement.
const FormaOperador& formaDe(const QString& operador)
{
    for (const FormaOperador& forma : formas)
        if (operador == QLatin1String(forma.operador))
            return forma;
    return formas[0];
}

// Money reaches the statement only as a number that was checked to be one
// (digits, a sign, one decimal point); anything else is refused here.
QString dinheiroProcurado(const QString& procura)
{
    bool numero = false;
    const Currency valor = Currency::deTextoSql(procura, &numero);
    if (!numero)
        lancarRecusa(ErroNumero::ArgumentoInvalido, Classe, "Ds_ClausulaWHERE",
                     QStringLiteral("O texto procurado não é um número: %1").arg(procura));
    return DALModulo::MoneyToSql(valor, 4);
}

// A text that is not a date matches no row: it never reaches the statement,
// whose comparison with NULL is true for no row on either engine.
QString dataProcurada(const QString& procura)
{
    const QString texto = procura.trimmed();
    for (const char* formato : {"dd/MM/yyyy", "d/M/yyyy"}) {
        const QDate data = QDate::fromString(texto, QLatin1String(formato));
        if (data.isValid())
            return DALModulo::DateSemHoraToSql(Data::civil(data, QTime(0, 0)));
    }
    return QStringLiteral("NULL");
}

// The user's % and _ keep their LIKE meaning; a backslash is matched as
// typed rather than escape the character after it.
QString padraoProcurado(const FormaOperador& forma, const QString& procura)
{
    QString texto = procura;
    texto.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return QLatin1String(forma.antes) + texto + QLatin1String(forma.depois);
}

QString condicaoDeTexto(const DialetoSql& dialeto, const ColunaBusca& coluna, const FormaOperador& forma,
                        const QString& procura)
{
    // A column of another kind (codes, flags) is compared as its text, so a
    // text that is no number finds nothing instead of failing on PostgreSQL.
    const QString campo = coluna.No_TipoDado == VarType::String ? campoQualificado(coluna)
                                                                 : dialeto.toText(campoQualificado(coluna));
    if (forma.texto)
        return campo + QLatin1String(forma.texto) + dialeto.text(procura);
    return dialeto.likeCI(campo, padraoProcurado(forma, procura));
}

// ---- Cells -----------------------------------------------------------------

QString simNao(bool sim)
{
    return sim ? QStringLiteral("SIM") : QStringLiteral("NÃO");
}

QString situacaoCredito(const Variant& valor)
{
    static const char* const nomes[] = {"A DEFINIR", "LIBERADO", "BLOQUEADO", "CANCELADO", "INSOLVENTE"};
    if (valor.ehNull())
        return {};
    const double codigo = valor.paraDouble();
    for (int i = 0; i < 5; ++i)
        if (codigo == i + 1)
            return QString::fromUtf8(nomes[i]);
    return {};
}

bool ehTipoData(int tipoAdo)
{
    return tipoAdo == db::adDate || tipoAdo == db::adDBDate || tipoAdo == db::adDBTime
           || tipoAdo == db::adDBTimeStamp;
}

QString textoPorTipo(int tipoAdo, const Variant& valor)
{
    if (tipoAdo == db::adBoolean)
        return simNao(!valor.ehNull() && valor.paraBoolean());
    if (valor.ehNull())
        return {};
    if (ehTipoData(tipoAdo))
        return FormatoBR::data(valor.paraData(), QStringLiteral("dd/mm/yyyy"));
    if (tipoAdo == db::adCurrency)
        return FormatoBR::numero(valor.paraCurrency(), QStringLiteral("###,###,##0.00####"));
    if (tipoAdo == db::adDouble)
        return FormatoBR::numero(valor.paraDouble(), QStringLiteral("###,###,##0.00####"));
    return valor.paraString();
}

// The first rule that matches: two fields known by their exact names, then
// the field's own database type.
QString textoDaCelula(db::Field campo)
{
    const QString nome = campo.Name();
    const Variant valor = campo.Value();
    if (nome == QLatin1String("Fl_CupomAssinado"))
        return simNao(!valor.ehNull() && valor.paraDouble() == 1);
    if (nome == QLatin1String("No_SituacaoCredito"))
        return situacaoCredito(valor);
    return textoPorTipo(campo.Type(), valor);
}

// A value that cannot be made into its cell's text leaves the cell empty;
// the row is still shown.
QString celula(db::Field campo)
{
    try {
        return textoDaCelula(campo);
    } catch (const Erro& e) {
        switch (e.numero()) {
        case ErroNumero::TipoIncompativel:
        case ErroNumero::PropriedadeInexistente:
        case ErroNumero::ErroDeAutomacao:
        case ErroNumero::PropriedadeSemLet:
            return {};
        default:
            throw;
        }
    }
}

// Grid column 0 is blank; the field at position N goes to column N.
QStringList celulasDaLinha(db::Recordset& rs)
{
    QStringList celulas{QString()};
    for (int i = 0; i < rs.FieldCount(); ++i)
        celulas << celula(rs.Fields(i));
    return celulas;
}

void mostrarFalha(const Erro& erro)
{
    if (erro.numero() != ErroNumero::RegistroNaoEncontrado)
        CaixaMensagem::atual().mostrar(erro.descricao(), QCoreApplication::applicationName(), vbOKOnly,
                                       vbSemIcone);
}

}  // namespace

// ---- Clause properties -----------------------------------------------------

const ColecaoColunaBusca& DALBuscaGenerica::colunas() const
{
    return definido(ColecaoAtributos);
}

QString DALBuscaGenerica::Ds_ClausulaSelect() const
{
    return protegerMembroDAL(ObVOSistema, Classe, "Ds_ClausulaSelect", [&] {
        return QStringLiteral("SELECT ") + camposQualificados(colunas(), [](const ColunaBusca&) { return true; });
    });
}

QString DALBuscaGenerica::Ds_ClausulaFROM() const
{
    return protegerMembroDAL(ObVOSistema, Classe, "Ds_ClausulaFROM", [&] {
        return QStringLiteral("FROM ") + Nm_Tabela + QLatin1Char(' ') + Ds_ClausulaJoin;
    });
}

QString DALBuscaGenerica::Ds_ClausulaWHERE() const
{
    return protegerMembroDAL(ObVOSistema, Classe, "Ds_ClausulaWHERE", [&] { return clausulaWhere(); });
}

QString DALBuscaGenerica::Ds_ClausulaOrderBy() const
{
    return protegerMembroDAL(ObVOSistema, Classe, "Ds_ClausulaOrderBy", [&] {
        const QString campos =
            camposQualificados(colunas(), [](const ColunaBusca& c) { return c.Ic_OrdenarPorEssaColuna; });
        return campos.isEmpty() ? QString() : QStringLiteral("ORDER BY ") + campos;
    });
}

QString DALBuscaGenerica::clausulaWhere() const
{
    // 1-3: the active lines in order, the first after " WHERE ", the next after " AND ".
    QStringList condicoes;
    for (int linha = 0; linha < FormularioBuscaGenerica::LinhasDeFiltro; ++linha)
        if (linhaAtiva(linha))
            condicoes << condicao(linha);
    QString where;
    if (!condicoes.isEmpty())
        where = QStringLiteral(" WHERE ") + condicoes.join(QLatin1String(" AND "));
    // 4-5: the opening screen's condition, unchanged; nothing at all gives "".
    if (!Ds_ComplementoClausulaWHERE.isEmpty())
        where += (condicoes.isEmpty() ? QStringLiteral("Where ") : QStringLiteral(" And "))
                 + Ds_ComplementoClausulaWHERE;
    return where;
}

bool DALBuscaGenerica::linhaAtiva(int linha) const
{
    const FormularioBuscaGenerica& form = definido(FormBuscaGenerica);
    return form.atributoPesquisa(linha) > 0 && !form.procura(linha).isEmpty();
}

QString DALBuscaGenerica::condicao(int linha) const
{
    const FormularioBuscaGenerica& form = definido(FormBuscaGenerica);
    const ColunaBusca& coluna = colunaNaPosicao(form.atributoPesquisa(linha));
    const FormaOperador& forma = formaDe(form.operador(linha));
    const QString procura = form.procura(linha);
    switch (coluna.No_TipoDado) {
    case VarType::Currency:
        return campoQualificado(coluna) + QLatin1String(forma.numero) + dinheiroProcurado(procura);
    case VarType::Date:
        return campoQualificado(coluna) + QLatin1String(forma.data) + dataProcurada(procura);
    default:
        return condicaoDeTexto(dialeto(), coluna, forma, procura);
    }
}

const ColunaBusca& DALBuscaGenerica::colunaNaPosicao(int32_t posicao) const
{
    const ColecaoColunaBusca& todas = colunas();
    if (posicao < 1 || posicao > static_cast<int32_t>(todas.size()))
        throw Erro(ErroNumero::ArgumentoInvalido, QStringLiteral("Chamada de procedimento ou argumento inválido"));
    return todas[static_cast<size_t>(posicao - 1)];
}

const DialetoSql& DALBuscaGenerica::dialeto() const
{
    const VOSistema& sistema = definido(ObVOSistema);
    const DialetoSql* dialeto = DialetoSql::doBanco(sistema.Cd_BD);
    if (!dialeto)
        throw Erro(ErroNumero::ArgumentoInvalido,
                   QStringLiteral("Tipo de banco de dados sem dialeto SQL: %1").arg(static_cast<int>(sistema.Cd_BD)));
    return *dialeto;
}

// ---- The search ------------------------------------------------------------

QString DALBuscaGenerica::instrucao() const
{
    return Ds_ClausulaSelect() + CR + Ds_ClausulaFROM() + CR + Ds_ClausulaWHERE() + CR + Ds_ClausulaOrderBy() + CR;
}

void DALBuscaGenerica::CarregarMSFlexGridDeBusca()
{
    protegerMembroDAL(ObVOSistema, Classe, MembroCarregar, [&] {
        try {
            preencherGrid();
        } catch (...) {
            mostrarFalha(Erro::atual());
            throw;
        }
    });
}

void DALBuscaGenerica::preencherGrid()
{
    const QString rotulo = QStringLiteral("%1.%2").arg(QLatin1String(Classe), QLatin1String(MembroCarregar));
    VOSistema& sistema = definido(ObVOSistema);
    FormularioBuscaGenerica& form = definido(FormBuscaGenerica);
    // 1-3
    sistema.AbrirConexao(rotulo);
    const QString sql = instrucao();
    form.manterSoCabecalho();
    // 4: the settings' cursor and lock types, as they are.
    db::Recordset rs;
    rs.Open(sql, &sistema.ConnectionDb(), sistema.Cursor, sistema.LockType);
    // 5
    if (rs.BOF() && rs.Eof()) {
        sistema.FecharConexao(rotulo);
        lancarRecusa(ErroNumero::RegistroNaoEncontrado, Classe, MembroCarregar,
                     Erros::RetornaDescricaoErro(ErroNumero::RegistroNaoEncontrado) + QLatin1Char('(') + Nm_Tabela
                         + QLatin1Char(')'));
    }
    // 6: row by row, the count shown as each row arrives.
    for (int64_t encontrados = 1; !rs.Eof(); ++encontrados, rs.MoveNext()) {
        form.adicionarLinha(celulasDaLinha(rs));
        form.mostrarEncontrados(FormatoBR::numero(static_cast<double>(encontrados), QStringLiteral("###,###,##0")));
    }
    // 7
    if (rs.State() != db::adStateClosed)
        rs.Close();
    sistema.FecharConexao(rotulo);
}
