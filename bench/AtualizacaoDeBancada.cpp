#include "AtualizacaoDeBancada.h"

#include "BOSistema.h"
#include "BancoNaVersao.h"
#include "CaixaQueAnota.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Erro.h"
#include "Escala.h"
#include "EsquemaNoBanco.h"
#include "LinhasDoBanco.h"
#include "PostoComCaixa.h"
#include "Recordset.h"
#include "Tabela.h"
#include "VOSistema.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

// Between steps the keys a rebuild leaves unchecked and named after its copy
// are the end of the run's to mend: each step is compared by its layout.
constexpr auto Estrutura = EsquemaNoBanco::Comparacao::Estrutura;

const QString Rotulo = QStringLiteral("Bench");
const QDate PrimeiroDia(2025, 1, 1);

TamanhoDoPosto tamanhoDoPosto()
{
    TamanhoDoPosto t;
    t.abastecimentosPorDia = Escala::de(230, 24);
    t.notasFiscais = true;
    return t;
}

TamanhoDoCaixa tamanhoDoCaixa()
{
    TamanhoDoCaixa t;
    t.cupons = Escala::de(400, 40);
    t.itensDeLoja = Escala::de(400, 40);
    t.recebimentos = Escala::de(300, 30);
    // Each day's receivables billed, each with its invoice.
    t.faturamento.contasPorDia = Escala::de(10, 2);
    return t;
}

// The tables a new database fills, their rows as it holds them kept aside
// as Ref_<table>: an old database's steps insert their own.
QStringList tabelasDeReferencia()
{
    QStringList nomes;
    for (const Tabela* t : Catalogo::padrao().ordemDeCriacao())
        if (!t->insercoesIniciais().isEmpty())
            nomes << t->nome();
    return nomes;
}

// A new database of today's catalogue, its reference rows kept aside, and
// the rows written into it.
void escreverNaBaseNova(db::Connection& conexao, const EscritaDasLinhas& escrita)
{
    CriadorBanco().criar(conexao);
    for (const QString& t : tabelasDeReferencia())
        conexao.Execute(QStringLiteral("CREATE TABLE Ref_%1 AS SELECT * FROM %1").arg(t));
    escrita.escrever(conexao);
}

// The bench station writes its stock card without running values, which a
// station's card always holds (the stock card's rewrite leaves a value
// never worked out as it is, and its check then fails): the copy holds 0
// in them, as a station whose last day closing is the year's first day
// and whose card was not worked out since, which the old chain's stock
// card steps rewrite. The target's own company row, which the copy keeps,
// takes that day.
void fecharOPrimeiroDia(db::Connection& conexao)
{
    conexao.Execute(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = '%1 00:00:00'")
                        .arg(PrimeiroDia.toString(Qt::ISODate)));
    const std::optional<FormaDaTabela> cardex = EsquemaNoBanco::lerTabela(conexao, QStringLiteral("Cardex"));
    QStringList zerados;
    for (const char* coluna : {"Qt_Estoque", "Vl_CustoMedio", "Vl_CredIcmsMedio"})
        if (cardex->temColuna(QLatin1String(coluna)))
            zerados << QStringLiteral("%1 = COALESCE(%1, 0)").arg(QLatin1String(coluna));
    conexao.Execute(QStringLiteral("UPDATE Cardex SET ") + zerados.join(QStringLiteral(", ")));
}

// The value a required column takes where today's row has none.
QString vazio(const QString& tipo)
{
    if (tipo.contains(QLatin1String("char")) || tipo.contains(QLatin1String("text")))
        return QStringLiteral("''");
    // PostgreSQL types a bare literal of a SELECT list as text.
    if (tipo.startsWith(QLatin1String("timestamp")))
        return QStringLiteral("TIMESTAMP '1899-12-30 00:00:00'");
    if (tipo.contains(QLatin1String("time")) || tipo.contains(QLatin1String("date")))
        return QStringLiteral("'1899-12-30 00:00:00'");
    return QStringLiteral("0");
}

// The table of the stored version, which stays the old layout's own.
bool versao(const QString& tabela)
{
    return tabela.compare(QLatin1String("Parametro"), Qt::CaseInsensitive) == 0;
}

// "a.k = b.k" for each column of the key.
QString mesmaChave(const QStringList& chave, const QString& a, const QString& b)
{
    QStringList iguais;
    for (const QString& k : chave) iguais << QStringLiteral("%1.%3 = %2.%3").arg(a, b, k);
    return iguais.join(QStringLiteral(" AND "));
}

// The rows of every table both schemas hold, over the columns both hold,
// from the schema `origem` names into the open one, a column the old layout
// requires and today's rows lack given 0 or an empty text, the rows a new
// database holds of its own left out. When `substituir`, the target's own
// rows go first (its reference rows and stored version stay); else a copied
// row whose key the target holds is left out (its company row stays).
void copiarLinhas(db::Connection& conexao, const EsquemaNoBanco& de, const QString& origem, bool substituir)
{
    const EsquemaNoBanco para = EsquemaNoBanco::ler(conexao);
    const QStringList referencia = tabelasDeReferencia();
    conexao.BeginTrans();
    if (substituir)
        for (const FormaDaTabela& tabela : para.tabelas())
            if (!referencia.contains(tabela.nome, Qt::CaseInsensitive) && !versao(tabela.nome))
                conexao.Execute(QStringLiteral("DELETE FROM %1").arg(tabela.nome));
    for (const FormaDaTabela& tabela : de.tabelas()) {
        const FormaDaTabela* destino = para.tabela(tabela.nome);
        if (!destino || tabela.nome.startsWith(QLatin1String("Ref_"), Qt::CaseInsensitive) || versao(tabela.nome))
            continue;
        const bool deReferencia = referencia.contains(tabela.nome, Qt::CaseInsensitive);
        QString filtro = QStringLiteral("1 = 1");
        if (deReferencia && !tabela.chave.isEmpty())
            filtro = QStringLiteral("NOT EXISTS (SELECT 1 FROM %1.Ref_%2 R WHERE %3)")
                         .arg(origem, tabela.nome, mesmaChave(tabela.chave, QStringLiteral("R"), QStringLiteral("S")));
        QStringList colunas, valores;
        for (const FormaDaTabela::Coluna& c : destino->colunas) {
            const bool obrigatoria = c.naoNulo && c.padrao.isEmpty();
            if (!tabela.temColuna(c.nome) && !obrigatoria)
                continue;
            colunas << c.nome;
            const FormaDaTabela::Coluna* hoje = tabela.coluna(c.nome);
            valores << (!hoje                       ? vazio(c.tipo)
                        : obrigatoria && !hoje->naoNulo ? QStringLiteral("COALESCE(%1, %2)").arg(c.nome, vazio(c.tipo))
                                                        : c.nome);
        }
        conexao.Execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4.%1 S WHERE %5 ON CONFLICT DO NOTHING")
                            .arg(destino->nome, colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")),
                                 origem, filtro));
    }
    conexao.CommitTrans();
}

// An old layout requires columns today's rows leave empty, which the copy
// fills with 0 (a product's group, its margin account): each such parent
// written, its other required columns 0 or empty, so that PostgreSQL, which
// checks a row's keys again when a step updates it, finds it.
void paisQueFaltam(db::Connection& conexao)
{
    const EsquemaNoBanco esquema = EsquemaNoBanco::ler(conexao);
    for (const FormaDaTabela& filha : esquema.tabelas())
        for (const FormaDaTabela::Estrangeira& e : filha.estrangeiras) {
            const FormaDaTabela* pai = esquema.tabela(e.tabelaPai);
            if (!pai || e.colunasPai.size() != e.colunas.size())
                continue;
            QStringList colunas = e.colunasPai, valores, ligadas, preenchidas;
            for (qsizetype i = 0; i < e.colunas.size(); ++i) {
                valores << QStringLiteral("F.") + e.colunas[i];
                ligadas << QStringLiteral("P.%1 = F.%2").arg(e.colunasPai[i], e.colunas[i]);
                const FormaDaTabela::Coluna* c = filha.coluna(e.colunas[i]);
                preenchidas << QStringLiteral("F.%1 = %2").arg(e.colunas[i], vazio(c ? c->tipo : QString()));
            }
            for (const FormaDaTabela::Coluna& c : pai->colunas)
                if (c.naoNulo && c.padrao.isEmpty() && !colunas.contains(c.nome, Qt::CaseInsensitive)) {
                    colunas << c.nome;
                    valores << vazio(c.tipo);
                }
            conexao.Execute(QStringLiteral("INSERT INTO %1 (%2) SELECT DISTINCT %3 FROM %4 F WHERE (%5) AND NOT "
                                           "EXISTS (SELECT 1 FROM %1 P WHERE %6) ON CONFLICT DO NOTHING")
                                .arg(pai->nome, colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")),
                                     filha.nome, preenchidas.join(QStringLiteral(" OR ")),
                                     ligadas.join(QStringLiteral(" AND "))));
        }
}

// The rows written into the database the system record names, through a
// database of today's catalogue: on SQLite a file of its own attached, on
// PostgreSQL a schema of its own beside the database's.
void preencher(VOSistema& vo, const EscritaDasLinhas& escrita)
{
    db::Connection& conexao = vo.ConnectionDb();
    if (conexao.motor() == db::Motor::SQLite) {
        teste::BancoDeTeste fonte;
        BOSistema outro;
        fonte.apontar(outro.ObVO());
        outro.AbrirConexao(Rotulo);
        escreverNaBaseNova(outro.ObVO().ConnectionDb(), escrita);
        const EsquemaNoBanco de = EsquemaNoBanco::ler(outro.ObVO().ConnectionDb());
        outro.FecharConexao(Rotulo);
        conexao.Execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        conexao.Execute(QStringLiteral("ATTACH DATABASE '%1' AS posto").arg(fonte.servidor()));
        copiarLinhas(conexao, de, QStringLiteral("posto"), escrita.substituir);
        if (escrita.depoisDaCopia)
            escrita.depoisDaCopia(conexao);
        conexao.Execute(QStringLiteral("DETACH DATABASE posto"));
        conexao.Execute(QStringLiteral("PRAGMA foreign_keys = ON"));
        return;
    }
    conexao.Execute(QStringLiteral("CREATE SCHEMA posto"));
    conexao.Execute(QStringLiteral("SET search_path TO posto"));
    escreverNaBaseNova(conexao, escrita);
    const EsquemaNoBanco de = EsquemaNoBanco::ler(conexao);
    conexao.Execute(QStringLiteral("SET search_path TO public"));
    conexao.Execute(QStringLiteral("SET session_replication_role = replica"));
    copiarLinhas(conexao, de, QStringLiteral("posto"), escrita.substituir);
    if (escrita.depoisDaCopia)
        escrita.depoisDaCopia(conexao);
    paisQueFaltam(conexao);
    conexao.Execute(QStringLiteral("SET session_replication_role = DEFAULT"));
    conexao.Execute(QStringLiteral("DROP SCHEMA posto CASCADE"));
}

// Whether every difference is a column or an index the new form adds.
bool soAcrescenta(const QStringList& diferencas)
{
    return std::all_of(diferencas.begin(), diferencas.end(), [](const QString& d) {
        return d.endsWith(QLatin1String(": só em b")) &&
               (d.startsWith(QLatin1String("Coluna ")) || d.startsWith(QStringLiteral("Índice ")));
    });
}

// The catalogue's reference rows of a table the step left in the
// catalogue's form (at an earlier version its columns may not be there).
QStringList linhasDoCatalogo(const FormaDaTabela& forma, db::Motor motor, bool soAusentes)
{
    const Tabela* t = Catalogo::padrao().achar(forma.nome);
    if (!t || !EsquemaNoBanco::diferencas(forma, FormaDaTabela::daDeclaracao(*t, motor), Estrutura).isEmpty())
        return {};
    return soAusentes ? t->insercoesDasLinhasAusentes() : t->insercoesIniciais();
}

QString chaveAdicionada(const QString& tabela, const FormaDaTabela::Estrangeira& e)
{
    return QStringLiteral("ALTER TABLE %1 ADD FOREIGN KEY (%2) REFERENCES %3 (%4) NOT VALID")
        .arg(tabela, e.colunas.join(QStringLiteral(", ")), e.tabelaPai, e.colunasPai.join(QStringLiteral(", ")));
}

// The CREATE TABLE of a form under a name; on PostgreSQL without its
// foreign keys, which `fim` adds unchecked once every table is there.
QString criacao(const FormaDaTabela& forma, const QString& nome, db::Motor motor, QStringList& fim)
{
    if (motor == db::Motor::SQLite)
        return forma.criacao(nome);
    FormaDaTabela semChaves = forma;
    semChaves.estrangeiras.clear();
    for (const FormaDaTabela::Estrangeira& e : forma.estrangeiras) fim << chaveAdicionada(forma.nome, e);
    return semChaves.criacao(nome);
}

// The table rebuilt by hand into the form the step left: created under
// Tmp_, its rows copied by the columns both forms hold (cast into a new
// type; a column made NOT NULL taking its default, or 0 or an empty text,
// where a row holds none), the old one dropped (on PostgreSQL with its children's foreign
// keys, added again unchecked), the copy renamed, its indexes created.
QStringList reconstrucao(const FormaDaTabela& antes, const FormaDaTabela& depois, const EsquemaNoBanco& esquemaDepois,
                         db::Motor motor, QStringList& fim)
{
    const QString temporaria = QStringLiteral("Tmp_") + depois.nome;
    QStringList comuns, origens;
    for (const FormaDaTabela::Coluna& c : depois.colunas) {
        const FormaDaTabela::Coluna* velha = antes.coluna(c.nome);
        if (!velha)
            continue;
        comuns << c.nome;
        const QString padrao = c.padrao.isEmpty() ? vazio(c.tipo) : c.padrao;
        // PostgreSQL does not assign a text to a number column.
        const QString origem = motor == db::Motor::PostgreSQL && velha->tipo != c.tipo
                                   ? QStringLiteral("CAST(%1 AS %2)").arg(c.nome, c.tipo)
                                   : c.nome;
        origens << (c.naoNulo && !velha->naoNulo ? QStringLiteral("COALESCE(%1, %2)").arg(origem, padrao) : origem);
    }
    const bool postgres = motor == db::Motor::PostgreSQL;
    QStringList comandos{criacao(depois, temporaria, motor, fim),
                         QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                             .arg(temporaria, comuns.join(QStringLiteral(", ")), origens.join(QStringLiteral(", ")),
                                  antes.nome),
                         QStringLiteral("DROP TABLE %1%2").arg(antes.nome, postgres ? QStringLiteral(" CASCADE") : QString()),
                         QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(temporaria, depois.nome)};
    for (const FormaDaTabela::Indice& i : depois.indices) comandos << depois.criacaoDoIndice(i);
    if (postgres)
        for (const FormaDaTabela& filha : esquemaDepois.tabelas())
            for (const FormaDaTabela::Estrangeira& e : filha.estrangeiras)
                if (e.tabelaPai.compare(depois.nome, Qt::CaseInsensitive) == 0 &&
                    filha.nome.compare(depois.nome, Qt::CaseInsensitive) != 0)
                    fim << chaveAdicionada(filha.nome, e);
    return comandos;
}

// The plain statements that make the change a step made, from the schema
// before and after it: a new table created in the step's form (with the
// catalogue's reference rows where that is the catalogue's form); one that
// only gained columns or indexes, those added; any other rebuilt by hand
// into the step's form; in one it did not change, each of the catalogue's
// reference rows whose key is missing; a table the step dropped, dropped.
QStringList comandosSimples(const EsquemaNoBanco& antes, const EsquemaNoBanco& depois, db::Motor motor)
{
    QStringList comandos, fim;
    for (const FormaDaTabela& velha : antes.tabelas())
        if (!depois.tabela(velha.nome))
            comandos << QStringLiteral("DROP TABLE ") + velha.nome;
    for (const FormaDaTabela& nova : depois.tabelas()) {
        const FormaDaTabela* velha = antes.tabela(nova.nome);
        if (!velha) {
            comandos << criacao(nova, nova.nome, motor, fim);
            for (const FormaDaTabela::Indice& i : nova.indices) comandos << nova.criacaoDoIndice(i);
            comandos << linhasDoCatalogo(nova, motor, false);
            continue;
        }
        const QStringList diferencas = EsquemaNoBanco::diferencas(*velha, nova, Estrutura);
        if (diferencas.isEmpty()) {
            comandos << linhasDoCatalogo(nova, motor, true);
            continue;
        }
        if (!soAcrescenta(diferencas)) {
            comandos << reconstrucao(*velha, nova, depois, motor, fim);
            continue;
        }
        for (const FormaDaTabela::Coluna& c : nova.colunas)
            if (!velha->temColuna(c.nome))
                comandos << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3%4%5")
                                .arg(nova.nome, c.nome, c.tipo, c.naoNulo ? QStringLiteral(" NOT NULL") : QString(),
                                     c.padrao.isEmpty() ? QString() : QStringLiteral(" DEFAULT ") + c.padrao);
        for (const FormaDaTabela::Indice& i : nova.indices)
            if (std::none_of(velha->indices.begin(), velha->indices.end(),
                             [&](const auto& v) { return v.nome.compare(i.nome, Qt::CaseInsensitive) == 0; }))
                comandos << nova.criacaoDoIndice(i);
    }
    fim.removeDuplicates();
    return comandos + fim;
}

// The statements in one transaction on the database, foreign keys neither
// checked nor cascaded, as the driver's rebuilds run; its ms.
qint64 executarSimples(const teste::BancoDeTeste& banco, const QStringList& comandos)
{
    BOSistema sistema;
    banco.apontar(sistema.ObVO());
    sistema.AbrirConexao(Rotulo);
    db::Connection& conexao = sistema.ObVO().ConnectionDb();
    const bool sqlite = conexao.motor() == db::Motor::SQLite;
    conexao.Execute(sqlite ? QStringLiteral("PRAGMA foreign_keys = OFF")
                           : QStringLiteral("SET session_replication_role = replica"));
    QElapsedTimer relogio;
    relogio.start();
    conexao.BeginTrans();
    for (const QString& comando : comandos) conexao.Execute(comando);
    conexao.CommitTrans();
    const qint64 ms = relogio.elapsed();
    conexao.Execute(sqlite ? QStringLiteral("PRAGMA foreign_keys = ON")
                           : QStringLiteral("SET session_replication_role = DEFAULT"));
    sistema.FecharConexao(Rotulo);
    return ms;
}

// The schema, or what `f` reads, of the database, opened for it alone.
template <class F>
auto lerDe(const teste::BancoDeTeste& banco, F&& f)
{
    BOSistema sistema;
    banco.apontar(sistema.ObVO());
    sistema.AbrirConexao(Rotulo);
    auto lido = f(sistema.ObVO().ConnectionDb());
    sistema.FecharConexao(Rotulo);
    return lido;
}

EsquemaNoBanco esquemaDe(const teste::BancoDeTeste& banco)
{
    return lerDe(banco, [](db::Connection& c) { return EsquemaNoBanco::ler(c); });
}

// The discordances of one step: its schema against the plain statements',
// and the rows the bench compares.
QStringList discordancias(const teste::BancoDeTeste& banco, const teste::BancoDeTeste& simples,
                          const EsquemaNoBanco& depois, const QString& linhas)
{
    QStringList d = EsquemaNoBanco::diferencas(esquemaDe(simples), depois, Estrutura);
    if (linhas.isEmpty())
        return d;
    const auto ler = [&](db::Connection& c) { return linhasDoBanco(c, linhas); };
    const QStringList nossas = lerDe(banco, ler).split(QLatin1Char(';'));
    const QStringList suas = lerDe(simples, ler).split(QLatin1Char(';'));
    for (qsizetype i = 0; i < std::max(nossas.size(), suas.size()); ++i)
        if (nossas.value(i) != suas.value(i))
            return d << QStringLiteral("a linha %1 difere: %2 / %3").arg(i).arg(nossas.value(i), suas.value(i));
    return d;
}

}  // namespace

EscritaDasLinhas oAnoDaBancada(const std::function<void(db::Connection&)>& acrescentar)
{
    return {[acrescentar](db::Connection& conexao) {
                PostoComCaixa posto(conexao, 1, tamanhoDoPosto(), tamanhoDoCaixa());
                posto.cadastrar();
                posto.escreverDias(PrimeiroDia, Escala::de(365, 3));
                if (acrescentar)
                    acrescentar(conexao);
            },
            fecharOPrimeiroDia};
}

void escreverNoBanco(const char* nome, const teste::BancoDeTeste& banco, const EscritaDasLinhas& escrita)
{
    BOSistema sistema;
    banco.apontar(sistema.ObVO());
    sistema.AbrirConexao(Rotulo);
    preencher(sistema.ObVO(), escrita);
    for (const char* tabela : {"CupomFiscal", "ItemCupomFiscal", "Abastecimento", "NotaEntrada", "Cardex"}) {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT COUNT(*) AS Qt_Linhas FROM %1").arg(QLatin1String(tabela)),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        std::printf("%s: %s %ld linhas\n", nome, tabela, static_cast<long>(rs.valor(QStringLiteral("Qt_Linhas")).paraLong()));
    }
    sistema.FecharConexao(Rotulo);
}

PassosMedidos medirPassos(const char* nome, const teste::BancoDeTeste& banco, int32_t de, int32_t ate,
                          const std::map<int32_t, PassoAcompanhado>& junto)
{
    const teste::CaixaQueAnota caixas;
    const db::Motor motor = teste::motorEmTeste();
    const PassoAcompanhado nada;
    PassosMedidos medidos;
    BOSistema sistema;
    banco.apontar(sistema.ObVO());
    qint64 total = 0, totalSimples = 0;
    qsizetype caixasVistas = 0;
    // Nothing between two steps changes the schema: one step's after is
    // the next one's before.
    EsquemaNoBanco antes = esquemaDe(banco);
    for (int32_t v = de; v < ate; ++v) {
        const auto achado = junto.find(v + 1);
        const PassoAcompanhado& extra = achado == junto.end() ? nada : achado->second;
        if (extra.preparar)
            lerDe(banco, [&](db::Connection& c) { extra.preparar(c); return 0; });
        const teste::BancoDeTeste simples;
        teste::copiarBanco(banco, simples);
        QElapsedTimer relogio;
        relogio.start();
        try {
            teste::atualizarAte(sistema, v + 1);
        } catch (const Erro& e) {
            std::printf("%s: passo %d falhou: %s\n", nome, v + 1, qPrintable(e.descricao()));
            medidos.falhou = true;
            return medidos;
        }
        const qint64 ms = relogio.elapsed();
        EsquemaNoBanco depois = esquemaDe(banco);
        const QStringList comandos = comandosSimples(antes, depois, motor) + extra.comandos;
        const qint64 msSimples = executarSimples(simples, comandos);
        const QStringList diferentes = discordancias(banco, simples, depois, extra.linhas);
        std::printf("%s: passo %d %lld ms, %lld comandos simples %lld ms, razão %s\n", nome, v + 1,
                    static_cast<long long>(ms), static_cast<long long>(comandos.size()),
                    static_cast<long long>(msSimples), qPrintable(razaoDosTempos(ms, msSimples)));
        for (const QString& linha : diferentes)
            std::printf("%s: passo %d, os comandos simples discordam: %s\n", nome, v + 1, qPrintable(linha));
        for (const QString& texto : caixas.textos.mid(caixasVistas))
            std::printf("%s: passo %d mostrou: %s\n", nome, v + 1, qPrintable(texto.simplified()));
        caixasVistas = caixas.textos.size();
        medidos.concordam &= diferentes.isEmpty();
        medidos.tempos.push_back({v + 1, ms, msSimples});
        total += ms;
        totalSimples += msSimples;
        antes = std::move(depois);
    }
    std::printf("%s: %d passos, %lld ms no total, comandos simples %lld ms, razão %s\n", nome, ate - de,
                static_cast<long long>(total), static_cast<long long>(totalSimples),
                qPrintable(razaoDosTempos(total, totalSimples)));
    return medidos;
}

QString razaoDosTempos(qint64 nosso, qint64 simples)
{
    return simples > 0 ? QString::number(double(nosso) / double(simples), 'f', 2) : QStringLiteral("-");
}
