#include "BOUsuario.h"

#include "BOSistema.h"
#include "Erro.h"
#include "FalhasDeValidacao.h"

BOUsuario::BOUsuario() : BO("BOUsuario") {}

// A query or a delete checks nothing: the login screens query a record that
// has no user code yet. Only an insert checks that the login name is free.
void BOUsuario::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    const VOUsuario& vo = ObVO();
    const bool inclusao = No_TipoEdicao == Tp_EdicaoInclusao;
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(!inclusao && vo.Cd_Usuario == 0, QStringLiteral(") É obrigatório informar o nome de usuário"));
    falhas.se(vo.Ds_CriptoSenha.size() != 32, QStringLiteral(") "));
    falhas.se(vo.Nm_Usuario.isEmpty(), QStringLiteral(") É obrigatório informar o nome de usuário"));
    falhas.se(inclusao && ExisteLoginCadastrado(), QStringLiteral(") Já existe usuário cadastrado com esse Nome (Login)"));
}

// Looks the name up in the same company through a user of its own, so this
// record is left as it is.
bool BOUsuario::ExisteLoginCadastrado() const
{
    BOSistema* sistema = ObBOSistema();
    return protegerMembroBO(sistema, classe(), "ExisteLoginCadastrado", [&] {
        BOUsuario outro;
        outro.setObBOSistema(sistema);
        outro.ObVO().Cd_PessoaUsuaria = ObVO().Cd_PessoaUsuaria;
        outro.ObVO().Nm_Usuario = ObVO().Nm_Usuario;
        bool existe = true;
        try {
            outro.Consultar(false);
        } catch (const Erro& e) {
            if (e.numero() != ErroNumero::RegistroNaoEncontrado)
                throw;
            existe = false;
        }
        sistema->FecharConexao(QStringLiteral("BOUsuario.ExisteLoginCadastrado"));
        return existe;
    });
}

bool BOUsuario::SenhaConfere()
{
    return protegido("SenhaConfere", [&] {
        ObVO().Cd_Usuario = 0;
        dal().Consultar(false);
        return true;
    });
}
