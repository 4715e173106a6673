// The schema upgrade over a year of one station, on the engine under test
// (VEXO_TEST_BD): the bench station's year written into a database an
// earlier build made (stamped 501), over the columns its layout holds, then
// brought to the revision by the driver one stored version at a time.
// Beside each step, on a copy of the database at the same version, the plain
// statements that make the same change sent directly (see
// comandosSimples); the two schemas must agree. Prints each step's ms, the
// plain statements' ms and their ratio, and the totals; fails when a step
// fails, the schemas disagree or the database then differs from the catalogue.

#include "BOSistema.h"
#include "BPAtualizarBancoDeDados.h"
#include "BancoDaConstrucaoAnterior.h"
#include "BancoNaVersao.h"
#include "CaixaQueAnota.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Erro.h"
#include "Escala.h"
#include "EsquemaNoBanco.h"
#include "PostoComCaixa.h"
#include "Recordset.h"
#include "Tabela.h"
#include "VOSistema.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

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

void escreverOAno(db::Connection& conexao)
{
    CriadorBanco().criar(conexao);
    PostoComCaixa posto(conexao, 1, tamanhoDoPosto(), tamanhoDoCaixa());
    posto.cadastrar();
    posto.escreverDias(PrimeiroDia, Escala::de(365, 3));
}

// The value a required column takes where today's row has none.
QString vazio(const QString& tipo)
{
    if (tipo.contains(QLatin1String("char")) || tipo.contains(QLatin1String("text")))
        return QStringLiteral("''");
    if (tipo.contains(QLatin1String("time")) || tipo.contains(QLatin1String("date")))
        return QStringLiteral("'1899-12-30 00:00:00'");
    return QStringLiteral("0");
}

// The rows of every table both schemas hold, over the columns both hold,
// from the schema `origem` names into the open one, a column the old layout
// requires and today's rows lack given 0 or an empty text; rows whose key
// the target holds already (its company, its reference rows) left out.
void copiarLinhas(db::Connection& conexao, const EsquemaNoBanco& de, const QString& origem)
{
    const EsquemaNoBanco para = EsquemaNoBanco::ler(conexao);
    conexao.BeginTrans();
    for (const FormaDaTabela& tabela : de.tabelas()) {
        const FormaDaTabela* destino = para.tabela(tabela.nome);
        if (!destino)
            continue;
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
        conexao.Execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4.%1 WHERE 1 = 1 ON CONFLICT DO NOTHING")
                            .arg(destino->nome, colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")),
                                 origem));
    }
    conexao.CommitTrans();
}

// The year written into the database the system record names, through a
// database of today's catalogue: on SQLite a file of its own attached, on
// PostgreSQL a schema of its own beside the database's.
void preencher(VOSistema& vo)
{
    db::Connection& conexao = vo.ConnectionDb();
    if (conexao.motor() == db::Motor::SQLite) {
        teste::BancoDeTeste fonte;
        BOSistema outro;
        fonte.apontar(outro.ObVO());
        outro.AbrirConexao(Rotulo);
        escreverOAno(outro.ObVO().ConnectionDb());
        const EsquemaNoBanco de = EsquemaNoBanco::ler(outro.ObVO().ConnectionDb());
        outro.FecharConexao(Rotulo);
        conexao.Execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        conexao.Execute(QStringLiteral("ATTACH DATABASE '%1' AS posto").arg(fonte.servidor()));
        copiarLinhas(conexao, de, QStringLiteral("posto"));
        conexao.Execute(QStringLiteral("DETACH DATABASE posto"));
        conexao.Execute(QStringLiteral("PRAGMA foreign_keys = ON"));
        return;
    }
    conexao.Execute(QStringLiteral("CREATE SCHEMA posto"));
    conexao.Execute(QStringLiteral("SET search_path TO posto"));
    escreverOAno(conexao);
    const EsquemaNoBanco de = EsquemaNoBanco::ler(conexao);
    conexao.Execute(QStringLiteral("SET search_path TO public"));
    conexao.Execute(QStringLiteral("SET session_replication_role = replica"));
    copiarLinhas(conexao, de, QStringLiteral("posto"));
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

// The table rebuilt by hand into its catalogue form: created under Tmp_,
// its rows copied by the columns both forms hold, the old one dropped (on
// PostgreSQL with its children's foreign keys, added again unchecked; a
// child the step creates gets its keys when it is created), the copy
// renamed, its indexes created.
QStringList reconstrucao(const Tabela& t, const FormaDaTabela& antes, const EsquemaNoBanco& esquemaAntes,
                         const EsquemaNoBanco& depois, db::Motor motor)
{
    QStringList ddl = t.ddl(motor);
    const QString criacao = ddl.takeFirst();
    const QString temporaria = QStringLiteral("Tmp_") + t.nome();
    QStringList comuns;
    for (const Coluna& c : t.colunas())
        if (antes.temColuna(c.nome))
            comuns << c.nome;
    const QString lista = comuns.join(QStringLiteral(", "));
    const bool postgres = motor == db::Motor::PostgreSQL;
    QStringList comandos{
        QString(criacao).replace(QStringLiteral("CREATE TABLE ") + t.nome() + QLatin1Char(' '),
                                 QStringLiteral("CREATE TABLE ") + temporaria + QLatin1Char(' ')),
        QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(temporaria, lista, t.nome()),
        QStringLiteral("DROP TABLE %1%2").arg(t.nome(), postgres ? QStringLiteral(" CASCADE") : QString()),
        QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(temporaria, t.nome())};
    comandos << ddl;
    if (postgres)
        for (const FormaDaTabela& filha : depois.tabelas())
            for (const FormaDaTabela::Estrangeira& e : filha.estrangeiras)
                if (e.tabelaPai.compare(t.nome(), Qt::CaseInsensitive) == 0 &&
                    filha.nome.compare(t.nome(), Qt::CaseInsensitive) != 0 && esquemaAntes.tabela(filha.nome))
                    comandos << QStringLiteral("ALTER TABLE %1 ADD FOREIGN KEY (%2) REFERENCES %3 (%4) NOT VALID")
                                    .arg(filha.nome, e.colunas.join(QStringLiteral(", ")), t.nome(),
                                         e.colunasPai.join(QStringLiteral(", ")));
    return comandos;
}

// The plain statements that make the change a step made, from the schema
// before and after it: a new table created from the catalogue with its
// reference rows; one that only gained columns or indexes, those added; any
// other rebuilt by hand into its catalogue form; in one it did not change,
// each reference row whose key is missing. A table dropped and created
// again in the same form counts as unchanged.
QStringList comandosSimples(const EsquemaNoBanco& antes, const EsquemaNoBanco& depois, db::Motor motor)
{
    QStringList comandos;
    for (const Tabela* t : Catalogo::padrao().ordemDeCriacao()) {
        const FormaDaTabela* nova = depois.tabela(t->nome());
        const FormaDaTabela* velha = antes.tabela(t->nome());
        if (!nova)
            continue;
        if (!velha) {
            comandos << t->ddl(motor) << t->insercoesIniciais();
            continue;
        }
        const QStringList diferencas = EsquemaNoBanco::diferencas(*velha, *nova);
        if (diferencas.isEmpty()) {
            comandos << t->insercoesDasLinhasAusentes();
            continue;
        }
        if (!soAcrescenta(diferencas)) {
            comandos << reconstrucao(*t, *velha, antes, depois, motor);
            continue;
        }
        for (const Coluna& c : t->colunas())
            if (!velha->temColuna(c.nome))
                comandos << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(t->nome(), c.ddl(motor));
        for (const Tabela::Indice& i : t->indices())
            if (std::none_of(velha->indices.begin(), velha->indices.end(),
                             [&](const auto& v) { return v.nome.compare(i.nome, Qt::CaseInsensitive) == 0; }))
                comandos << t->criacaoDoIndice(i);
    }
    return comandos;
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

// "-" where the plain statements took no measurable time.
QString razao(qint64 nosso, qint64 simples)
{
    return simples > 0 ? QString::number(double(nosso) / double(simples), 'f', 2) : QStringLiteral("-");
}

EsquemaNoBanco esquemaDe(const teste::BancoDeTeste& banco)
{
    BOSistema sistema;
    banco.apontar(sistema.ObVO());
    sistema.AbrirConexao(Rotulo);
    EsquemaNoBanco esquema = EsquemaNoBanco::ler(sistema.ObVO().ConnectionDb());
    sistema.FecharConexao(Rotulo);
    return esquema;
}

// The year upgraded from its stored version to the revision, one version
// per run of the driver (the boxes of a few steps answered), each step
// printed as it ends; false when a step fails or the schema then differs
// from the catalogue's.
bool medir(const char* nome, const teste::BancoDeTeste& banco, int32_t de)
{
    BOSistema sistema;
    banco.apontar(sistema.ObVO());
    sistema.AbrirConexao(Rotulo);
    preencher(sistema.ObVO());
    for (const char* tabela : {"CupomFiscal", "ItemCupomFiscal", "Abastecimento", "NotaEntrada", "Cardex"}) {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT COUNT(*) AS Qt_Linhas FROM %1").arg(QLatin1String(tabela)),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        std::printf("%s: %s %ld linhas\n", nome, tabela, static_cast<long>(rs.valor(QStringLiteral("Qt_Linhas")).paraLong()));
    }
    sistema.FecharConexao(Rotulo);

    const teste::CaixaQueAnota caixas;
    const db::Motor motor = teste::emPostgreSQL() ? db::Motor::PostgreSQL : db::Motor::SQLite;
    qint64 total = 0, totalSimples = 0;
    bool concordam = true;
    for (int32_t v = de; v < BPAtualizarBancoDeDados::Revisao; ++v) {
        const teste::BancoDeTeste simples;
        teste::copiarBanco(banco, simples);
        const EsquemaNoBanco antes = esquemaDe(banco);
        QElapsedTimer relogio;
        relogio.start();
        try {
            teste::atualizarAte(sistema, v + 1);
        } catch (const Erro& e) {
            std::printf("%s: passo %d falhou: %s\n", nome, v + 1, qPrintable(e.descricao()));
            return false;
        }
        const qint64 ms = relogio.elapsed();
        const EsquemaNoBanco depois = esquemaDe(banco);
        const QStringList comandos = comandosSimples(antes, depois, motor);
        const qint64 msSimples = executarSimples(simples, comandos);
        const QStringList discordancias = EsquemaNoBanco::diferencas(esquemaDe(simples), depois);
        std::printf("%s: passo %d %lld ms, %lld comandos simples %lld ms, razão %s\n", nome, v + 1,
                    static_cast<long long>(ms), static_cast<long long>(comandos.size()),
                    static_cast<long long>(msSimples), qPrintable(razao(ms, msSimples)));
        for (const QString& linha : discordancias)
            std::printf("%s: passo %d, os comandos simples discordam: %s\n", nome, v + 1, qPrintable(linha));
        concordam &= discordancias.isEmpty();
        total += ms;
        totalSimples += msSimples;
    }
    std::printf("%s: %d passos, %lld ms no total, comandos simples %lld ms, razão %s\n", nome,
                BPAtualizarBancoDeDados::Revisao - de, static_cast<long long>(total),
                static_cast<long long>(totalSimples), qPrintable(razao(total, totalSimples)));

    sistema.AbrirConexao(Rotulo);
    const QStringList diferencas = EsquemaNoBanco::diferencas(
        EsquemaNoBanco::ler(sistema.ObVO().ConnectionDb()),
        EsquemaNoBanco::doCatalogo(Catalogo::padrao(), sistema.ObVO().ConnectionDb().motor()));
    sistema.FecharConexao(Rotulo);
    for (const QString& linha : diferencas) std::printf("%s: difere do catálogo: %s\n", nome, qPrintable(linha));
    return concordam && diferencas.isEmpty();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Catalogo::padrao().tornarAtual();
    const teste::BancoDaConstrucaoAnterior anterior;
    if (!anterior.disponivel()) {
        std::printf("banco de teste indisponível\n");
        return 0;
    }
    return medir("da construção anterior", anterior.banco(), teste::BancoDaConstrucaoAnterior::Versao) ? 0 : 1;
}
