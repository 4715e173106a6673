/*
 * Gives each case saved settings and a new database with its tables, then closes the connection so
 * that the program opens its own. The settings are filled in before the connection opens, and
 * prepararBanco() runs once the tables exist.
 */
#include "ProgramaNoBanco.h"

#include "Catalogo.h"
#include "CriadorBanco.h"
#include "Esquema.h"

#include <QDir>

namespace teste {

ProgramaNoBanco::ProgramaNoBanco(QString programa) : m_programa(std::move(programa)) {}

void ProgramaNoBanco::SetUp()
{
    if (!banco.disponivel())
        GTEST_SKIP() << "banco de teste indisponivel";
    m_esquemaAnterior = db::Esquema::atual();
    Catalogo::padrao().tornarAtual();
    VOSistema& vo = sistema.ObVO();
    banco.apontar(vo);
    vo.ServidorBdPadrao = vo.ServidorBd;
    vo.Ds_PathArquivos = pasta.caminho(QStringLiteral("compartilhado"));
    QDir().mkpath(vo.Ds_PathArquivos);
    sistema.Salvar();
    sistema.AbrirConexao(QStringLiteral("Teste"));
    CriadorBanco(Catalogo::padrao()).criar(vo.ConnectionDb());
    prepararBanco(vo.ConnectionDb());
    sistema.FecharConexao(QStringLiteral("Teste"));
}

void ProgramaNoBanco::TearDown()
{
    // Runs after a skipped SetUp too, so an override must cope with a program that never started.
    descarregarModulo();
    // A SetUp that skips returns before it keeps the earlier schema, leaving only a null pointer
    // to install.
    if (!IsSkipped())
        db::Esquema::instalar(m_esquemaAnterior);
}

void ProgramaNoBanco::prepararBanco(db::Connection&) {}

void ProgramaNoBanco::guardar(const std::function<void(VOSistema&)>& mudar)
{
    mudar(sistema.ObVO());
    sistema.Salvar();
}

QString ProgramaNoBanco::servidorAusente() const
{
    // The file form names a folder that is not created, so opening it cannot simply make a new
    // database.
    return banco.cdBD() == 21 ? QStringLiteral("127.0.0.1:1") : pasta.caminho(QStringLiteral("nao-existe/banco.db"));
}

QString ProgramaNoBanco::logDoDia() const
{
    // The date repeats the day set in relogio, so the two change together.
    return QString::fromLatin1(conteudo(pasta.caminho(QStringLiteral("LogErros/2024-03-05%1.log").arg(m_programa))));
}

}  // namespace teste
