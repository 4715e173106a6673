#include "Catalogo.h"

#include "Erro.h"
#include "Tabelas.h"

#include <QRegularExpression>
#include <QSet>

namespace {

[[noreturn]] void recusar(const QString& texto)
{
    throw Erro(ErroNumero::ArgumentoInvalido, texto);
}

// Identifiers are never quoted, so they must read the same unquoted on both
// engines; PostgreSQL silently cuts names past 63 characters.
void verificarIdentificador(const QString& nome)
{
    static const QRegularExpression simples(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
    if (!simples.match(nome).hasMatch()) recusar(QStringLiteral("Invalid identifier \"%1\"").arg(nome));
}

QString chaveDe(const QString& nome)
{
    return nome.toLower();
}

QSet<QString> conjunto(const QStringList& nomes)
{
    QSet<QString> s;
    for (const QString& n : nomes) s.insert(chaveDe(n));
    return s;
}

void verificarColunas(const Tabela& t, const QStringList& colunas, const QString& onde)
{
    if (colunas.isEmpty()) recusar(QStringLiteral("%1 of table %2 has no column").arg(onde, t.nome()));
    for (const QString& c : colunas)
        if (!t.achar(c)) recusar(QStringLiteral("%1 of table %2 names unknown column %3").arg(onde, t.nome(), c));
}

}  // namespace

Catalogo::Catalogo() = default;
Catalogo::~Catalogo() = default;

Catalogo& Catalogo::padrao()
{
    static const std::unique_ptr<Catalogo> catalogo = [] {
        auto c = std::make_unique<Catalogo>();
        for (auto declarar : gruposDeTabelas) declarar(*c);
        c->concluir();
        return c;
    }();
    return *catalogo;
}

Tabela& Catalogo::tabela(const QString& nome)
{
    if (m_concluido) recusar(QStringLiteral("Table %1 declared after the catalogue was concluded").arg(nome));
    if (m_porNome.contains(chaveDe(nome))) recusar(QStringLiteral("Table %1 declared twice").arg(nome));
    m_tabelas.push_back(std::make_unique<Tabela>(nome));
    m_porNome.insert(chaveDe(nome), m_tabelas.back().get());
    return *m_tabelas.back();
}

void Catalogo::concluir()
{
    relancarComFonte("Catalogo", "concluir", [this] {
        for (const auto& t : m_tabelas) verificarTabela(*t);
        verificarNomesDeIndice();
        resolverEstrangeiras();
        fecharChaves();
        for (const auto& t : m_tabelas)
            for (const Coluna& c : t->colunas()) registrar(c.nome);
        ordenar();
        m_concluido = true;
    });
}

void Catalogo::verificarTabela(const Tabela& t) const
{
    verificarIdentificador(t.nome());
    if (t.colunas().isEmpty()) recusar(QStringLiteral("Table %1 has no column").arg(t.nome()));
    QSet<QString> vistas;
    for (const Coluna& c : t.colunas()) {
        verificarIdentificador(c.nome);
        if (vistas.contains(chaveDe(c.nome)))
            recusar(QStringLiteral("Column %1 declared twice in table %2").arg(c.nome, t.nome()));
        vistas.insert(chaveDe(c.nome));
        if (c.tipo.ehTexto() && c.tipo.largura < 1)
            recusar(QStringLiteral("Column %1.%2 has no width").arg(t.nome(), c.nome));
    }
    if (!t.chavePrimaria().isEmpty()) verificarColunas(t, t.chavePrimaria(), QStringLiteral("The primary key"));
    if (const int fator = t.fatorDePreenchimento(); fator != 0 && (fator < 10 || fator > 100))
        recusar(QStringLiteral("Table %1 has a fill factor of %2, outside 10 to 100").arg(t.nome()).arg(fator));
    for (const Tabela::Indice& i : t.indices()) {
        verificarIdentificador(i.nome);
        verificarColunas(t, i.colunas, QStringLiteral("Index ") + i.nome);
    }
    QSet<QString> restricoes;
    for (const Tabela::Estrangeira& e : t.estrangeiras()) {
        verificarIdentificador(e.nome);
        if (restricoes.contains(chaveDe(e.nome)))
            recusar(QStringLiteral("Foreign key %1 declared twice in table %2").arg(e.nome, t.nome()));
        restricoes.insert(chaveDe(e.nome));
        verificarColunas(t, e.colunas, QStringLiteral("Foreign key ") + e.nome);
    }
    if (!t.m_linhasIniciais.isEmpty()) verificarColunas(t, t.m_colunasIniciais, QStringLiteral("The reference rows"));
    for (const QList<Variant>& linha : t.m_linhasIniciais)
        if (linha.size() != t.m_colunasIniciais.size())
            recusar(QStringLiteral("A reference row of %1 does not match its columns").arg(t.nome()));
    for (const QString& c : t.m_identificamAsLinhas)
        if (!t.m_colunasIniciais.contains(c, Qt::CaseInsensitive))
            recusar(QStringLiteral("The reference rows of %1 do not hold %2, which identifies them").arg(t.nome(), c));
}

// PostgreSQL keeps indexes and tables in one namespace per schema.
void Catalogo::verificarNomesDeIndice() const
{
    QSet<QString> vistos;
    for (const auto& t : m_tabelas)
        for (const Tabela::Indice& i : t->indices()) {
            if (vistos.contains(chaveDe(i.nome)) || m_porNome.contains(chaveDe(i.nome)))
                recusar(QStringLiteral("Index name %1 of table %2 is already taken").arg(i.nome, t->nome()));
            vistos.insert(chaveDe(i.nome));
        }
}

// Fills omitted parent columns with the parent's key and checks that the
// parent columns are unique there, as both engines require.
void Catalogo::resolverEstrangeiras()
{
    for (const auto& t : m_tabelas)
        for (Tabela::Estrangeira& e : t->m_estrangeiras) {
            const Tabela* pai = achar(e.tabelaPai);
            if (!pai) recusar(QStringLiteral("Foreign key %1 references unknown table %2").arg(e.nome, e.tabelaPai));
            if (e.colunasPai.isEmpty()) e.colunasPai = pai->chavePrimaria();
            if (e.colunasPai.size() != e.colunas.size())
                recusar(QStringLiteral("Foreign key %1 does not match the key of %2").arg(e.nome, pai->nome()));
            verificarColunas(*pai, e.colunasPai, QStringLiteral("Foreign key ") + e.nome);
            const QSet<QString> alvo = conjunto(e.colunasPai);
            bool unico = conjunto(pai->chavePrimaria()) == alvo;
            for (const Tabela::Indice& i : pai->indices()) unico = unico || (i.unico && conjunto(i.colunas) == alvo);
            if (!unico)
                recusar(QStringLiteral("Foreign key %1 references columns of %2 that are not unique")
                            .arg(e.nome, pai->nome()));
        }
}

void Catalogo::fecharChaves()
{
    for (const auto& t : m_tabelas) {
        const QSet<QString> chave = conjunto(t->chavePrimaria());
        QList<db::InfoColuna> info;
        for (Coluna& c : t->m_colunas) {
            if (chave.contains(chaveDe(c.nome))) c.anulavel = false;
            info.append(c.info());
        }
        t->m_info = db::ColunasDaTabela(std::move(info));
    }
}

// PostgreSQL needs a referenced table to exist when the reference is created.
void Catalogo::ordenar()
{
    m_ordem.clear();
    QSet<const Tabela*> criadas;
    while (m_ordem.size() < m_tabelas.size()) {
        const std::size_t antes = m_ordem.size();
        for (const auto& t : m_tabelas) {
            if (criadas.contains(t.get())) continue;
            bool pronta = true;
            for (const Tabela::Estrangeira& e : t->estrangeiras()) {
                const Tabela* pai = achar(e.tabelaPai);
                pronta = pronta && (pai == t.get() || criadas.contains(pai));
            }
            if (!pronta) continue;
            m_ordem.push_back(t.get());
            criadas.insert(t.get());
        }
        if (m_ordem.size() == antes) recusar(QStringLiteral("Foreign keys form a cycle"));
    }
}

void Catalogo::registrarNomes(const QStringList& nomes)
{
    relancarComFonte("Catalogo", "registrarNomes", [&] {
        for (const QString& nome : nomes) registrar(nome);
    });
}

void Catalogo::registrar(const QString& nome)
{
    QWriteLocker trava(&m_travaNomes);
    const auto achado = m_canonicos.constFind(chaveDe(nome));
    if (achado == m_canonicos.cend()) m_canonicos.insert(chaveDe(nome), nome);
    else if (*achado != nome) recusar(QStringLiteral("Name %1 is also spelled %2").arg(nome, *achado));
}

const Tabela* Catalogo::achar(const QString& tabela) const
{
    return m_porNome.value(chaveDe(tabela));
}

QStringList Catalogo::ddl(db::Motor motor) const
{
    QStringList comandos;
    for (const Tabela* t : m_ordem) comandos << t->ddl(motor);
    return comandos;
}

QStringList Catalogo::insercoesIniciais() const
{
    QStringList comandos;
    for (const Tabela* t : m_ordem) comandos << t->insercoesIniciais();
    return comandos;
}

void Catalogo::tornarAtual() const
{
    db::Esquema::instalar(this);
}

const db::ColunasDaTabela* Catalogo::colunas(const QString& tabela) const
{
    const Tabela* t = achar(tabela);
    return t ? &t->info() : nullptr;
}

QStringList Catalogo::chavePrimaria(const QString& tabela) const
{
    const Tabela* t = achar(tabela);
    return t ? t->chavePrimaria() : QStringList{};
}

QString Catalogo::nomeCanonico(const QString& nome) const
{
    QReadLocker trava(&m_travaNomes);
    return m_canonicos.value(chaveDe(nome), nome);
}
