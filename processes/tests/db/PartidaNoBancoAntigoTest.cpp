/*
 * Builds a database at each of three stored versions, plants a user and a closing date with plain
 * SQL, then reads both back through the business objects. atualizarAte is not called in between,
 * so their queries meet the old tables as they stand.
 */
#include "BOEmpresaUsuaria.h"
#include "BOUsuario.h"
#include "PassoDeAtualizacao.h"
#include "VOEmpresaUsuaria.h"
#include "VOUsuario.h"

namespace {

using PartidaNoBancoAntigo = PassoDeAtualizacao;

// What the programs read before the upgrade runs works on the tables of an
// old database: the login's user lookup and the user company.
TEST_F(PartidaNoBancoAntigo, LoginEEmpresaAntesDaAtualizacao)
{
    for (const int32_t versao : {18, 66, 124}) {
        SCOPED_TRACE(versao);
        // The skip returns from the whole test, so later versions are not tried either.
        if (!naVersao(versao))
            GTEST_SKIP() << "banco de teste indisponivel";
        // Serves only to turn the typed password into the Ds_CriptoSenha text that the inserted
        // row stores.
        VOUsuario digitado;
        digitado.Cd_PessoaUsuaria = 1;
        digitado.Nm_Usuario = QStringLiteral("GERENTE");
        digitado.setDs_Senha(QStringLiteral("123"));
        semVerificar({QStringLiteral("INSERT INTO Usuario (Cd_PessoaUsuaria, Cd_Usuario, Nm_Usuario, Ds_CriptoSenha) "
                                     "VALUES (1, 7, 'GERENTE', '%1')")
                          .arg(digitado.Ds_CriptoSenha),
                      QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = '2005-01-01 00:00:00'")});

        sistema->AbrirConexao(QStringLiteral("Teste"));
        BOUsuario usuario;
        usuario.setObBOSistema(sistema.get());
        usuario.ObVO().Cd_PessoaUsuaria = 1;
        usuario.ObVO().Nm_Usuario = QStringLiteral("GERENTE");
        usuario.ObVO().setDs_Senha(QStringLiteral("123"));
        EXPECT_TRUE(usuario.SenhaConfere());
        // The code was not set on usuario above, so 7 has to come from the stored row.
        EXPECT_EQ(usuario.ObVO().Cd_Usuario, 7);

        BOEmpresaUsuaria& empresa = sistema->ObBOEmpresaUsuaria();
        empresa.setObBOSistema(sistema.get());
        empresa.ObVO().setCd_PessoaUsuaria(1);
        empresa.Consultar(false);
        sistema->FecharConexao(QStringLiteral("Teste"));
        // Read after the connection closes: Consultar has already filled the object.
        EXPECT_EQ(empresa.ObVO().Dt_UltimoFechamento, Data::civil(QDate(2005, 1, 1), QTime(0, 0)));
    }
}

}  // namespace
