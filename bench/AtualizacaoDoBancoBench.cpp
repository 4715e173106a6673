// The schema upgrade over a year of one station, on the engine under test
// (VEXO_TEST_BD): the bench station's year written into a database an
// earlier build made (stamped 501), over the columns its layout holds, then
// brought to the revision by the driver one stored version at a time.
// Prints each step's ms, the slowest and the total, and fails when a step
// fails or the database then differs from the catalogue.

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
#include "VOSistema.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

const QString Rotulo = QStringLiteral("Bench");
const QDate PrimeiroDia(2025, 1, 1);

TamanhoDoPosto tamanhoDoPosto()
{
    TamanhoDoPosto t;
    t.abastecimentosPorDia = Escala::de(230, 24);
    return t;
}

TamanhoDoCaixa tamanhoDoCaixa()
{
    TamanhoDoCaixa t;
    t.cupons = Escala::de(400, 40);
    t.itensDeLoja = Escala::de(400, 40);
    t.recebimentos = Escala::de(300, 30);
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
    qint64 total = 0, maisLento = -1;
    int32_t passoMaisLento = 0;
    for (int32_t v = de; v < BPAtualizarBancoDeDados::Revisao; ++v) {
        QElapsedTimer relogio;
        relogio.start();
        try {
            teste::atualizarAte(sistema, v + 1);
        } catch (const Erro& e) {
            std::printf("%s: passo %d falhou: %s\n", nome, v + 1, qPrintable(e.descricao()));
            return false;
        }
        const qint64 ms = relogio.elapsed();
        std::printf("%s: passo %d %lld ms\n", nome, v + 1, static_cast<long long>(ms));
        total += ms;
        if (ms > maisLento) {
            maisLento = ms;
            passoMaisLento = v + 1;
        }
    }
    std::printf("%s: %d passos, %lld ms no total, o mais lento %d (%lld ms)\n", nome,
                BPAtualizarBancoDeDados::Revisao - de, static_cast<long long>(total), passoMaisLento,
                static_cast<long long>(maisLento));

    sistema.AbrirConexao(Rotulo);
    const QStringList diferencas = EsquemaNoBanco::diferencas(
        EsquemaNoBanco::ler(sistema.ObVO().ConnectionDb()),
        EsquemaNoBanco::doCatalogo(Catalogo::padrao(), sistema.ObVO().ConnectionDb().motor()));
    sistema.FecharConexao(Rotulo);
    for (const QString& linha : diferencas) std::printf("%s: difere do catálogo: %s\n", nome, qPrintable(linha));
    return diferencas.isEmpty();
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
