#include "BancoNaVersao.h"

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BPAtualizarBancoDeDados.h"
#include "CaixaQueAnota.h"
#include "Catalogo.h"
#include "CatalogoNaVersao18.h"
#include "CatalogoNaVersao307.h"
#include "ConexaoAberta.h"
#include "Connection.h"
#include "VOEmpresaUsuaria.h"
#include "ReservaSQLite.h"
#include "VOSistema.h"

#include <QFile>

#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <memory>

namespace teste {
namespace {

const QString Rotulo = QStringLiteral("BancoNaVersao");

class Atualizador : public BPAtualizarBancoDeDados {
public:
    using BPAtualizarBancoDeDados::atualizarAte;
};

// The files an SQLite database stands in.
const QStringList Partes = {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")};

void copiarArquivo(const QString& de, const QString& para)
{
    db::ReservaSQLite::esvaziar();
    for (const QString& parte : Partes)
        QFile::remove(para + parte);
    for (const QString& parte : Partes.mid(0, 2)) {
        if (QFile::exists(de + parte)) {
            ASSERT_TRUE(QFile::copy(de + parte, para + parte)) << (de + parte).toStdString();
        }
    }
}

// The versions whose database is made from a recorded schema, not by steps.
constexpr int32_t Registradas[] = {18, 307};

// The recorded schema and the rows a new database starts with.
void criarNaVersao(const BancoDeTeste& banco, int32_t versao)
{
    const Catalogo& catalogo = versao == 18 ? catalogoNaVersao18() : catalogoNaVersao307();
    BOSistema sistema;
    banco.apontar(sistema.ObVO());
    sistema.AbrirConexao(Rotulo);
    db::Connection& conexao = sistema.ObVO().ConnectionDb();
    conexao.BeginTrans();
    QStringList comandos = catalogo.ddl(conexao.motor());
    comandos << QStringLiteral("INSERT INTO Parametro (No_VersaoBD) VALUES (%1)").arg(versao)
             << QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa) VALUES (1)")
             << QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES ('Cd_Pessoa', 2)")
             << QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (1)");
    for (const QString& comando : comandos) conexao.Execute(comando);
    conexao.CommitTrans();
    sistema.FecharConexao(Rotulo);
}

// The kept databases of this run, by version; never connected once made.
std::map<int32_t, std::unique_ptr<BancoDeTeste>>& guardados()
{
    static std::map<int32_t, std::unique_ptr<BancoDeTeste>> bancos;
    return bancos;
}

const BancoDeTeste& guardado(int32_t versao)
{
    auto& bancos = guardados();
    if (const auto achado = bancos.find(versao); achado != bancos.end())
        return *achado->second;
    auto novo = std::make_unique<BancoDeTeste>();
    const int32_t registrada =
        *std::prev(std::upper_bound(std::begin(Registradas), std::end(Registradas), std::max(versao, Registradas[0])));
    if (versao <= registrada) {
        criarNaVersao(*novo, registrada);
    } else {
        auto anterior = bancos.lower_bound(versao);
        const int32_t partida =
            anterior == bancos.begin() ? registrada : std::max(registrada, std::prev(anterior)->first);
        copiarBanco(guardado(partida), *novo);
        BOSistema sistema;
        novo->apontar(sistema.ObVO());
        // The driver's notices around a few steps, answered.
        const CaixaQueAnota avisos;
        atualizarAte(sistema, versao);
    }
    return *bancos.emplace(versao, std::move(novo)).first->second;
}

}  // namespace

BancoNaVersao::BancoNaVersao(int32_t versao)
{
    if (disponivel())
        copiar(versao, m_banco);
}

void BancoNaVersao::copiar(int32_t versao, const BancoDeTeste& para)
{
    copiarBanco(guardado(versao), para);
}

void copiarBanco(const BancoDeTeste& de, const BancoDeTeste& para)
{
    if (!emPostgreSQL())
        return copiarArquivo(de.servidor(), para.servidor());
    de.soltarSessoes();
    para.administrar({QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(para.nomeBanco()),
                      QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(para.nomeBanco(), de.nomeBanco())});
}

void lerEmpresaUsuaria(BOSistema& sistema)
{
    BOEmpresaUsuaria& empresa = sistema.ObBOEmpresaUsuaria();
    empresa.setObBOSistema(&sistema);
    empresa.ObVO().setCd_PessoaUsuaria(sistema.ObVO().Cd_PessoaUsuaria);
    ConexaoAberta conexao(sistema.ObVO(), Rotulo);
    empresa.Consultar(false);
    conexao.fechar();
}

void atualizarAte(BOSistema& sistema, int32_t versao)
{
    lerEmpresaUsuaria(sistema);
    Atualizador atualizador;
    atualizador.setObBOSistema(&sistema);
    atualizador.atualizarAte(versao);
}

}  // namespace teste
