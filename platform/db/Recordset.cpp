#include "Recordset.h"
#include "ColunasDaTabela.h"
#include "Connection.h"
#include "LeitorDeLinhas.h"
#include "MapaErros.h"
#include "Sessao.h"
#include "TextoSql.h"
#include "TiposAdo.h"
#include "ValorSql.h"

#include <vector>

namespace db {

namespace {

using Linha = std::vector<Variant>;

struct Coluna {
    QString nome;
    VarType tipo = VarType::Empty;  // Empty: values keep the engine's own kind
    int tipoAdo = adVarChar;
    int largura = 0;
    bool doCatalogo = false;
};

enum class Modo { Nenhum, Edicao, Inclusao };

[[noreturn]] void fechado(const QString& fonte)
{
    throw Erro(ErroNumero::ObjetoFechado, QStringLiteral("Operação não permitida com o conjunto de registros fechado."),
               fonte);
}

[[noreturn]] void semLinhaAtual(const QString& fonte)
{
    throw Erro(ErroNumero::SemRegistroAtual,
               QStringLiteral("Não há registro atual: o conjunto de registros está em BOF ou EOF."), fonte);
}

[[noreturn]] void semConexao(const QString& oQue, const QString& fonte)
{
    throw Erro(ErroNumero::ConexaoInvalida,
               QStringLiteral("Não é possível %1: o conjunto de registros não tem conexão aberta.").arg(oQue), fonte);
}

// Qualified names ("base.dono.Tabela") are looked up by their last part.
QString nomeSimples(const QString& tabela)
{
    return tabela.mid(tabela.lastIndexOf(QLatin1Char('.')) + 1);
}

// The subtype of a column the catalogue does not know, from the engine's type.
VarType tipoDoMotor(const ColunaDoMotor& campo)
{
    switch (campo.tipo.id()) {
    case QMetaType::Bool: return VarType::Boolean;
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Char: case QMetaType::SChar:
    case QMetaType::UChar: return VarType::Integer;
    case QMetaType::Double: case QMetaType::Float: return VarType::Double;
    case QMetaType::QDateTime: case QMetaType::QDate: case QMetaType::QTime: return VarType::Date;
    case QMetaType::QString: return VarType::String;
    default: return VarType::Empty;
    }
}

int tipoAdoDoMotor(const ColunaDoMotor& campo, VarType tipo)
{
    if (tipo != VarType::Empty)
        return tipoAdoDe(tipo);
    const int id = campo.tipo.id();
    const bool inteiro = id == QMetaType::Int || id == QMetaType::UInt || id == QMetaType::LongLong
                         || id == QMetaType::ULongLong || id == QMetaType::Long || id == QMetaType::ULong;
    return inteiro ? adInteger : adVarChar;
}

// The value converted to the column's subtype, as a field assignment does.
Variant paraTipo(const Variant& v, VarType tipo)
{
    if (v.ehNull() || v.ehEmpty())
        return Variant::null();
    switch (tipo) {
    case VarType::Boolean: return Variant(v.paraBoolean());
    case VarType::Byte: return Variant(v.paraByte());
    case VarType::Integer: return Variant(v.paraInteger());
    case VarType::Long: return Variant(v.paraLong());
    case VarType::Single: return Variant(v.paraSingle());
    case VarType::Double: return Variant(v.paraDouble());
    case VarType::Currency: return Variant(v.paraCurrency());
    case VarType::Date: return Variant(v.paraData());
    case VarType::String: return Variant(v.paraString());
    default: return v;
    }
}

// The catalogue's columns of each table the query reads, kept by the schema.
std::vector<const ColunasDaTabela*> colunasDoCatalogo(const QStringList& tabelas)
{
    std::vector<const ColunasDaTabela*> lista;
    const Esquema* esquema = Esquema::atual();
    if (!esquema)
        return lista;
    for (const QString& tabela : tabelas)
        if (const ColunasDaTabela* colunas = esquema->colunas(nomeSimples(tabela)))
            lista.push_back(colunas);
    return lista;
}

}  // namespace

// A kept query's columns as a record set works them out from the engine's
// description, the catalogue and the query's table: the same at every open
// while the engine describes the columns alike (not only their count: an
// expression's kind follows its first row's value) and the catalogue is the
// same.
struct DescricaoDeColunas {
    const Esquema* esquema;
    std::vector<ColunaDoMotor> doMotor;
    QString tabelaBase;
    std::vector<Coluna> colunas;
    QHash<QString, int> indiceExato;
    QHash<QString, int> indiceMinusculo;
};

struct Recordset::Impl {
    bool aberto = false;
    Connection* conexao = nullptr;
    std::weak_ptr<Sessao> sessao;
    bool desligado = false;  // detached by its owner, not by a closed connection
    QString tabelaBase;
    std::vector<Coluna> colunas;
    QHash<QString, int> indiceExato;
    QHash<QString, int> indiceMinusculo;
    std::vector<Linha> linhas;
    qsizetype posicao = 0;  // -1 at BOF, linhas.size() at EOF
    QString sqlCarga;       // a table opened by name: the query its rows wait on
    Modo modo = Modo::Nenhum;
    Linha buffer;
    std::vector<bool> alterado;
    qsizetype posicaoAntesDeIncluir = 0;
    QHash<QByteArray, QString> sqlPorFormato;

    std::shared_ptr<Sessao> sessaoViva() const { return sessao.lock(); }
    qsizetype total() const { return static_cast<qsizetype>(linhas.size()); }
    bool temLinhaAtual() const { return posicao >= 0 && posicao < total(); }

    void exigirAberto(const QString& fonte) const
    {
        if (!aberto)
            fechado(fonte);
    }

    void descrever(const std::vector<ColunaDoMotor>& doMotor, const QStringList& tabelas, const Sessao& s);
    // The same for a kept query: taken from its kept description when the
    // engine describes the columns alike, worked out and kept otherwise.
    void descreverGuardada(const std::vector<ColunaDoMotor>& doMotor, const QString& sql, Sessao& s);
    void indexar();
    void ler(LeitorDeLinhas& q);
    void ajustarColunasLivres(Motor motor);
    void lerDatasDeTexto(size_t coluna);
    void carregar(const std::shared_ptr<Sessao>& s, const QString& sql, const QList<QVariant>& valores,
                  const QString& fonte);
    void garantirLinhas(const QString& fonte);

    int indice(const QString& nome) const;
    QStringList chave() const;
    QString sqlInsert(const std::vector<int>& cols);
    QString sqlUpdate(const std::vector<int>& cols, const std::vector<int>& chaves, const Linha& original);
    QList<QVariant> valoresDe(const Linha& linha, const std::vector<int>& cols, Motor motor) const;
    std::vector<int> alteradas() const;
    QByteArray formato(char escrita) const;
    void inserir(Sessao& s, const QString& fonte);
    void atualizar(Sessao& s, const QString& fonte);
    void guardarNaMemoria();
};

void Recordset::Impl::descrever(const std::vector<ColunaDoMotor>& doMotor, const QStringList& tabelas,
                                const Sessao& s)
{
    const std::vector<const ColunasDaTabela*> catalogo = colunasDoCatalogo(tabelas);
    colunas.clear();
    for (const ColunaDoMotor& campo : doMotor) {
        const QString nome = s.nomeDeColuna(campo.nome);
        const QString minusculo = nome.toLower();
        const InfoColuna* info = nullptr;
        for (const ColunasDaTabela* t : catalogo)
            if ((info = t->achar(minusculo)))
                break;
        if (info) {
            colunas.push_back({info->nome, info->tipo, info->tipoAdo, info->largura, true});
            continue;
        }
        const VarType tipo = tipoDoMotor(campo);
        const int largura = tipo == VarType::String ? qMax(campo.largura, 0) : 0;
        colunas.push_back({nome, tipo, tipoAdoDoMotor(campo, tipo), largura, false});
    }
    indexar();
}

void Recordset::Impl::descreverGuardada(const std::vector<ColunaDoMotor>& doMotor, const QString& sql, Sessao& s)
{
    const Esquema* esquema = Esquema::atual();
    const std::shared_ptr<const DescricaoDeColunas> guardada = s.descricaoGuardada(sql);
    if (guardada && guardada->esquema == esquema && guardada->doMotor == doMotor) {
        tabelaBase = guardada->tabelaBase;
        colunas = guardada->colunas;
        indiceExato = guardada->indiceExato;
        indiceMinusculo = guardada->indiceMinusculo;
        return;
    }
    tabelaBase = TextoSql::tabelaBase(sql, s.motor());
    descrever(doMotor, tabelaBase.isEmpty() ? TextoSql::tabelas(sql, s.motor()) : QStringList{tabelaBase}, s);
    auto descricao = std::make_shared<DescricaoDeColunas>(
        DescricaoDeColunas{esquema, doMotor, tabelaBase, colunas, indiceExato, indiceMinusculo});
    s.guardarDescricao(sql, std::move(descricao));
}

void Recordset::Impl::indexar()
{
    indiceExato.clear();
    indiceMinusculo.clear();
    // With repeated names (a join), the first column answers.
    for (int i = static_cast<int>(colunas.size()) - 1; i >= 0; --i) {
        indiceExato.insert(colunas[i].nome, i);
        indiceMinusculo.insert(colunas[i].nome.toLower(), i);
    }
}

void Recordset::Impl::ler(LeitorDeLinhas& q)
{
    const size_t n = colunas.size();
    while (q.proxima()) {
        Linha linha;
        linha.reserve(n);
        for (size_t i = 0; i < n; ++i)
            linha.push_back(ValorSql::lido(q.valor(static_cast<int>(i)), colunas[i].tipo));
        linhas.push_back(std::move(linha));
    }
}

// Columns the catalogue does not know take their ADO type from their values.
// SQLite has no date type: a text column holding only dates in the stored
// form is a date column, as the same query gives on PostgreSQL.
void Recordset::Impl::ajustarColunasLivres(Motor motor)
{
    for (size_t c = 0; c < colunas.size(); ++c) {
        Coluna& coluna = colunas[c];
        if (coluna.doCatalogo)
            continue;
        if (motor == Motor::SQLite && (coluna.tipo == VarType::String || coluna.tipo == VarType::Empty))
            lerDatasDeTexto(c);
        if (coluna.tipo != VarType::Empty)
            continue;
        for (const Linha& linha : linhas) {
            if (!linha[c].ehNull()) {
                coluna.tipoAdo = tipoAdoDe(linha[c].tipo());
                break;
            }
        }
    }
}

void Recordset::Impl::lerDatasDeTexto(size_t c)
{
    std::vector<QDateTime> datas(linhas.size());
    bool algum = false;
    for (size_t i = 0; i < linhas.size(); ++i) {
        const Variant& v = linhas[i][c];
        if (v.ehNull())
            continue;
        if (v.tipo() != VarType::String || !ValorSql::lerTextoData(v.paraString(), datas[i]))
            return;
        algum = true;
    }
    if (!algum)
        return;
    for (size_t i = 0; i < linhas.size(); ++i)
        if (!linhas[i][c].ehNull())
            linhas[i][c] = Variant(datas[i]);
    colunas[c].tipo = VarType::Date;
    colunas[c].tipoAdo = adDate;
}

void Recordset::Impl::carregar(const std::shared_ptr<Sessao>& s, const QString& sql, const QList<QVariant>& valores,
                               const QString& fonte)
{
    linhas.clear();
    s->consultar(sql, valores, [&](LeitorDeLinhas& q) {
        linhas.clear();  // a query run again starts over
        // A query kept prepared keeps its description too.
        if (s->guardaConsulta(sql, !valores.isEmpty()))
            descreverGuardada(q.colunas(), sql, *s);
        else
            descrever(q.colunas(), tabelaBase.isEmpty() ? TextoSql::tabelas(sql, s->motor()) : QStringList{tabelaBase},
                      *s);
        ler(q);
    }, fonte);
    ajustarColunasLivres(s->motor());
    posicao = 0;
}

void Recordset::Impl::garantirLinhas(const QString& fonte)
{
    exigirAberto(fonte);
    if (sqlCarga.isEmpty())
        return;
    const std::shared_ptr<Sessao> s = sessaoViva();
    if (!s)
        semConexao(QStringLiteral("ler as linhas da tabela %1").arg(tabelaBase), fonte);
    MapaErros::comFonte(fonte, [&] { carregar(s, sqlCarga, {}, fonte); });
    sqlCarga.clear();
}

int Recordset::Impl::indice(const QString& nome) const
{
    // A name spelt as the column is found without hashing it: a set has few
    // columns, and rows are copied field by field by name.
    if (colunas.size() <= 16) {
        for (size_t i = 0; i < colunas.size(); ++i)
            if (colunas[i].nome == nome)
                return static_cast<int>(i);
    } else {
        const auto exato = indiceExato.constFind(nome);
        if (exato != indiceExato.cend())
            return *exato;
    }
    return indiceMinusculo.value(nome.toLower(), -1);
}

QStringList Recordset::Impl::chave() const
{
    const Esquema* esquema = Esquema::atual();
    return esquema ? esquema->chavePrimaria(nomeSimples(tabelaBase)) : QStringList();
}

std::vector<int> Recordset::Impl::alteradas() const
{
    std::vector<int> cols;
    cols.reserve(alterado.size());
    for (size_t i = 0; i < alterado.size(); ++i)
        if (alterado[i])
            cols.push_back(static_cast<int>(i));
    return cols;
}

// The shape of a write: its kind and the columns it assigns.
QByteArray Recordset::Impl::formato(char escrita) const
{
    QByteArray f(qsizetype(alterado.size()) + 1, Qt::Uninitialized);
    char* p = f.data();
    *p++ = escrita;
    for (bool a : alterado)
        *p++ = a ? '1' : '0';
    return f;
}

QList<QVariant> Recordset::Impl::valoresDe(const Linha& linha, const std::vector<int>& cols, Motor motor) const
{
    QList<QVariant> valores;
    valores.reserve(static_cast<qsizetype>(cols.size()));
    for (int c : cols)
        valores << ValorSql::paraGravar(linha[c], colunas[c].tipo, motor);
    return valores;
}

// The statement texts are kept by the shape of the write, so that a loop of
// inserts prepares its statement once.
QString Recordset::Impl::sqlInsert(const std::vector<int>& cols)
{
    QString& sql = sqlPorFormato[formato('I')];
    if (!sql.isEmpty())
        return sql;
    if (cols.empty())
        return sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(tabelaBase);
    QStringList nomes;
    QStringList marcas;
    for (int c : cols) {
        nomes << colunas[c].nome;
        marcas << QStringLiteral("?");
    }
    return sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(tabelaBase, nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
}

QString Recordset::Impl::sqlUpdate(const std::vector<int>& cols, const std::vector<int>& chaves, const Linha& original)
{
    QByteArray chave = formato('U');
    for (int c : chaves)
        chave += original[c].ehNull() ? 'n' : 'v';
    QString& sql = sqlPorFormato[chave];
    if (!sql.isEmpty())
        return sql;
    QStringList atribuicoes;
    for (int c : cols)
        atribuicoes << colunas[c].nome + QStringLiteral(" = ?");
    QStringList condicoes;
    for (int c : chaves)
        condicoes << colunas[c].nome + (original[c].ehNull() ? QStringLiteral(" IS NULL") : QStringLiteral(" = ?"));
    return sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                     .arg(tabelaBase, atribuicoes.join(QStringLiteral(", ")), condicoes.join(QStringLiteral(" AND ")));
}

void Recordset::Impl::inserir(Sessao& s, const QString& fonte)
{
    const std::vector<int> cols = alteradas();
    s.executarPreparado(sqlInsert(cols), valoresDe(buffer, cols, s.motor()), fonte);
    guardarNaMemoria();
}

void Recordset::Impl::atualizar(Sessao& s, const QString& fonte)
{
    const std::vector<int> cols = alteradas();
    if (cols.empty())
        return;
    const QStringList nomesChave = chave();
    if (nomesChave.isEmpty())
        throw Erro(ErroNumero::FalhaGenerica,
                   QStringLiteral("Não é possível alterar a linha: a tabela %1 não tem chave primária conhecida.")
                       .arg(tabelaBase),
                   fonte);
    std::vector<int> chaves;
    for (const QString& nome : nomesChave) {
        const int c = indice(nome);
        if (c < 0)
            throw Erro(ErroNumero::FalhaGenerica,
                       QStringLiteral("Não é possível alterar a linha de %1: a coluna %2 da chave não foi lida.")
                           .arg(tabelaBase, nome),
                       fonte);
        chaves.push_back(c);
    }
    const Linha& original = linhas[posicao];
    std::vector<int> comValor;
    for (int c : chaves)
        if (!original[c].ehNull())
            comValor.push_back(c);
    QList<QVariant> valores = valoresDe(buffer, cols, s.motor());
    valores << valoresDe(original, comValor, s.motor());
    if (s.executarPreparado(sqlUpdate(cols, chaves, original), valores, fonte) == 0)
        throw Erro(ErroAdo::LinhaNaoLocalizada,
                   QStringLiteral("A linha a alterar não foi encontrada na tabela %1 (chave %2); pode ter sido excluída.")
                       .arg(tabelaBase, nomesChave.join(QStringLiteral(", "))),
                   fonte);
    guardarNaMemoria();
}

// The edited or added row into the set's own rows; a table opened by name
// then holds just the rows added.
void Recordset::Impl::guardarNaMemoria()
{
    if (modo == Modo::Inclusao) {
        linhas.push_back(std::move(buffer));
        posicao = total() - 1;
        sqlCarga.clear();
    } else {
        linhas[posicao] = std::move(buffer);
    }
}

Recordset::Recordset() : d(std::make_unique<Impl>())
{
}

Recordset::~Recordset() = default;

Recordset::Recordset(Recordset&& o) noexcept
    : CursorLocation(o.CursorLocation), CursorType(o.CursorType), LockType(o.LockType),
      d(std::exchange(o.d, std::make_unique<Impl>()))
{
}

Recordset& Recordset::operator=(Recordset&& o) noexcept
{
    CursorLocation = o.CursorLocation;
    CursorType = o.CursorType;
    LockType = o.LockType;
    d = std::exchange(o.d, std::make_unique<Impl>());
    return *this;
}

void Recordset::Open(const QString& source, Connection* conexao, int cursorType, int lockType)
{
    const QString fonte = QStringLiteral("Recordset.Open");
    if (cursorType >= 0)
        CursorType = cursorType;
    if (lockType >= 0)
        LockType = lockType;
    const QString texto = source.trimmed();
    Connection* alvo = conexao ? conexao : d->conexao;
    const std::shared_ptr<Sessao> s = alvo ? alvo->sessao() : nullptr;
    if (!s || !TextoSql::ehNomeDeTabela(texto, s->motor())) {
        abrirConsulta(texto, conexao, {}, fonte);
        return;
    }
    // A table by name: its columns now, its rows when first read.
    abrirConsulta(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(texto), conexao, {}, fonte);
    d->tabelaBase = texto;
    d->sqlCarga = QStringLiteral("SELECT * FROM %1").arg(texto);
}

void Recordset::Open(const QString& sql, const QList<Variant>& valores, Connection* conexao, int cursorType,
                     int lockType)
{
    if (cursorType >= 0)
        CursorType = cursorType;
    if (lockType >= 0)
        LockType = lockType;
    QList<std::pair<Variant, VarType>> vinculados;
    vinculados.reserve(valores.size());
    for (const Variant& v : valores)
        vinculados.append({v, VarType::Empty});
    abrirConsulta(sql.trimmed(), conexao, vinculados, QStringLiteral("Recordset.Open"));
}

void Recordset::abrirConsulta(const QString& sql, Connection* conexao,
                              const QList<std::pair<Variant, VarType>>& valores, const QString& fonte)
{
    if (d->aberto)
        throw Erro(ErroNumero::ObjetoAberto, QStringLiteral("O conjunto de registros já está aberto."), fonte);
    Connection* alvo = conexao ? conexao : d->conexao;
    const std::shared_ptr<Sessao> s = alvo ? alvo->sessao() : nullptr;
    if (!s)
        semConexao(QStringLiteral("abrir o conjunto de registros"), fonte);
    if (sql.isEmpty())
        throw Erro(ErroAdo::ErroNoComando, QStringLiteral("O conjunto de registros não tem origem (Source vazio)."),
                   fonte);
    Impl novo;
    novo.conexao = alvo;
    novo.sessao = s;
    // A kept query's table comes with its kept description.
    if (!s->guardaConsulta(sql, !valores.isEmpty()))
        novo.tabelaBase = TextoSql::tabelaBase(sql, s->motor());
    MapaErros::comFonte(fonte, [&] {
        QList<QVariant> vinculados;
        for (const auto& [valor, tipo] : valores)
            vinculados << ValorSql::paraGravar(valor, tipo, s->motor());
        novo.carregar(s, sql, vinculados, fonte);
    });
    novo.aberto = true;
    *d = std::move(novo);
}

void Recordset::Close()
{
    d->exigirAberto(QStringLiteral("Recordset.Close"));
    Connection* conexao = d->conexao;
    std::weak_ptr<Sessao> sessao = d->sessao;
    *d = Impl();
    d->conexao = conexao;
    d->sessao = std::move(sessao);
}

int Recordset::State() const
{
    return d->aberto ? adStateOpen : adStateClosed;
}

void Recordset::setActiveConnection(Connection* conexao)
{
    d->conexao = conexao;
    d->sessao = conexao ? conexao->sessao() : nullptr;
    d->desligado = !conexao;
}

Connection* Recordset::ActiveConnection() const
{
    // A closed (or reopened) connection detached the set.
    return d->sessao.expired() ? nullptr : d->conexao;
}

bool Recordset::BOF() const
{
    d->garantirLinhas(QStringLiteral("Recordset.BOF"));
    return d->linhas.empty() || d->posicao < 0;
}

bool Recordset::Eof() const
{
    d->garantirLinhas(QStringLiteral("Recordset.EOF"));
    return d->linhas.empty() || d->posicao >= d->total();
}

void Recordset::MoveFirst()
{
    const QString fonte = QStringLiteral("Recordset.MoveFirst");
    d->garantirLinhas(fonte);
    Update();
    if (d->linhas.empty())
        semLinhaAtual(fonte);
    d->posicao = 0;
}

void Recordset::MoveNext()
{
    const QString fonte = QStringLiteral("Recordset.MoveNext");
    d->garantirLinhas(fonte);
    Update();
    if (d->posicao >= d->total())
        semLinhaAtual(fonte);
    ++d->posicao;
}

void Recordset::MovePrevious()
{
    const QString fonte = QStringLiteral("Recordset.MovePrevious");
    d->garantirLinhas(fonte);
    Update();
    if (d->posicao < 0 || d->linhas.empty())
        semLinhaAtual(fonte);
    --d->posicao;
}

void Recordset::MoveLast()
{
    const QString fonte = QStringLiteral("Recordset.MoveLast");
    d->garantirLinhas(fonte);
    Update();
    if (d->linhas.empty())
        semLinhaAtual(fonte);
    d->posicao = d->total() - 1;
}

long Recordset::RecordCount() const
{
    d->garantirLinhas(QStringLiteral("Recordset.RecordCount"));
    return static_cast<long>(d->linhas.size());
}

int Recordset::FieldCount() const
{
    d->exigirAberto(QStringLiteral("Recordset.Fields"));
    return static_cast<int>(d->colunas.size());
}

Field Recordset::Fields(int indice)
{
    const QString fonte = QStringLiteral("Recordset.Fields");
    d->exigirAberto(fonte);
    if (indice < 0 || indice >= FieldCount())
        throw Erro(ErroNumero::CampoInexistente,
                   QStringLiteral("Item não encontrado: o conjunto de registros não tem o campo de índice %1.").arg(indice),
                   fonte);
    return Field(this, indice);
}

Field Recordset::Fields(const QString& nome)
{
    const QString fonte = QStringLiteral("Recordset.Fields");
    d->exigirAberto(fonte);
    const int i = d->indice(nome);
    if (i < 0)
        throw Erro(ErroNumero::CampoInexistente,
                   QStringLiteral("Item não encontrado: o conjunto de registros não tem o campo \"%1\".").arg(nome),
                   fonte);
    return Field(this, i);
}

void Recordset::AddNew()
{
    const QString fonte = QStringLiteral("Recordset.AddNew");
    d->exigirAberto(fonte);
    if (LockType <= adLockReadOnly)
        throw Erro(ErroAdo::NaoAtualizavel,
                   QStringLiteral("O conjunto de registros é somente leitura (LockType %1): não aceita inclusão.")
                       .arg(LockType),
                   fonte);
    Update();
    d->posicaoAntesDeIncluir = d->posicao;
    d->modo = Modo::Inclusao;
    d->buffer.assign(d->colunas.size(), Variant::null());
    d->alterado.assign(d->colunas.size(), false);
}

void Recordset::Update()
{
    const QString fonte = QStringLiteral("Recordset.Update");
    d->exigirAberto(fonte);
    if (d->modo == Modo::Nenhum)
        return;
    // A set its owner detached is the owner's scratch copy: what is written
    // into it stays in its rows and nothing reaches the database.
    if (d->desligado) {
        d->guardarNaMemoria();
        d->modo = Modo::Nenhum;
        return;
    }
    const std::shared_ptr<Sessao> s = d->sessaoViva();
    if (!s)
        semConexao(QStringLiteral("gravar a linha"), fonte);
    if (d->tabelaBase.isEmpty())
        throw Erro(ErroNumero::FalhaGenerica,
                   QStringLiteral("Não é possível gravar a linha: a consulta não lê uma única tabela."), fonte);
    MapaErros::comFonte(fonte, [&] {
        if (d->modo == Modo::Inclusao)
            d->inserir(*s, fonte);
        else
            d->atualizar(*s, fonte);
    });
    d->modo = Modo::Nenhum;
}

void Recordset::CancelUpdate()
{
    d->exigirAberto(QStringLiteral("Recordset.CancelUpdate"));
    if (d->modo == Modo::Inclusao)
        d->posicao = d->posicaoAntesDeIncluir;
    d->modo = Modo::Nenhum;
}

QString Field::Name() const
{
    m_rs->d->exigirAberto(QStringLiteral("Field.Name"));
    return m_rs->d->colunas[m_indice].nome;
}

int Field::Type() const
{
    m_rs->d->exigirAberto(QStringLiteral("Field.Type"));
    return m_rs->d->colunas[m_indice].tipoAdo;
}

int Field::DefinedSize() const
{
    m_rs->d->exigirAberto(QStringLiteral("Field.DefinedSize"));
    return m_rs->d->colunas[m_indice].largura;
}

bool Field::IsAutoIncrement() const
{
    m_rs->d->exigirAberto(QStringLiteral("Field.IsAutoIncrement"));
    return false;
}

Variant Field::Value() const
{
    const QString fonte = QStringLiteral("Field.Value");
    Recordset::Impl& d = *m_rs->d;
    d.exigirAberto(fonte);
    if (d.modo != Modo::Nenhum)
        return d.buffer[m_indice];
    d.garantirLinhas(fonte);
    if (!d.temLinhaAtual())
        semLinhaAtual(fonte);
    return d.linhas[d.posicao][m_indice];
}

void Field::setValue(const Variant& valor)
{
    const QString fonte = QStringLiteral("Field.Value");
    Recordset::Impl& d = *m_rs->d;
    d.exigirAberto(fonte);
    if (m_rs->LockType <= adLockReadOnly)
        throw Erro(ErroAdo::NaoAtualizavel,
                   QStringLiteral("O conjunto de registros é somente leitura (LockType %1): o campo %2 não aceita valor.")
                       .arg(m_rs->LockType)
                       .arg(d.colunas[m_indice].nome),
                   fonte);
    if (d.modo == Modo::Nenhum) {
        d.garantirLinhas(fonte);
        if (!d.temLinhaAtual())
            semLinhaAtual(fonte);
        d.modo = Modo::Edicao;
        d.buffer = d.linhas[d.posicao];
        d.alterado.assign(d.colunas.size(), false);
    }
    d.buffer[m_indice] = MapaErros::comFonte(fonte, [&] { return paraTipo(valor, d.colunas[m_indice].tipo); });
    d.alterado[m_indice] = true;
}

}  // namespace db
