/*
 * Fills a version 18 database with the station's registers, then starts a program over it and
 * follows the upgrade up to the login window. preparar() has to come first, since the program
 * reads the settings it writes.
 */
#include "EstacaoNaVersao18.h"

#include "BOSistema.h"
#include "BPAtualizarBancoDeDados.h"
#include "ClienteDoCanal.h"
#include "ConexaoAberta.h"
#include "Connection.h"
#include "EsperaComPrazo.h"
#include "ProgramaEmProcesso.h"
#include "VOSistema.h"

#include <QDir>

#include <gtest/gtest.h>

namespace teste {

void EstacaoNaVersao18::preparar()
{
    BOSistema sistema;
    m_banco.apontar(sistema.ObVO());
    ConexaoAberta aberta(sistema.ObVO(), QStringLiteral("EstacaoNaVersao18"));
    for (const QString& sql : EstacaoDeTeste::cadastroDoPosto(sistema.ObVO().ConnectionDb()))
        sistema.ObVO().ConnectionDb().Execute(sql);
    aberta.fechar();
    m_estacao.preparar();
}

void EstacaoNaVersao18::iniciarAteALogin(ProgramaEmProcesso& programa, ClienteDoCanal& canal, const QString& nome,
                                         int prazoMs) const
{
    ASSERT_TRUE(programa.iniciar(ambiente()));
    ASSERT_TRUE(canal.conectar(QDir(pastaExecucao()).filePath(nome + QStringLiteral(".canal")), prazoMs));
    // The notices are answered one by one before waiting for the login; if fewer than Avisos
    // appear, the ASSERT fails here.
    for (int aviso = 0; aviso < Avisos; ++aviso)
        ASSERT_EQ(canal.responderCaixa(QStringLiteral("OK")).toStdString(), "");
    ASSERT_TRUE(esperarAte([&] { return canal.ler(QStringLiteral("Senha/cmdOk")).visivel; }, prazoMs))
        << canal.dialogosSemResposta().join(QLatin1Char('\n')).toStdString();
    // Read over a separate connection, so it sees what the upgrade has committed while the program
    // is still running.
    EXPECT_EQ(versaoGravada(), BPAtualizarBancoDeDados::Revisao) << "the whole chain committed before the login";
}

}  // namespace teste
