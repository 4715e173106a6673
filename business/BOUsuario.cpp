#include "BOUsuario.h"

#include "BOEmpresaUsuaria.h"
#include "BOFuncionario.h"
#include "BOSistema.h"
#include "Erro.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"

BOUsuario::BOUsuario() : BO("BOUsuario"), m_funcionario(std::make_shared<BOFuncionario>()) {}

BOUsuario::~BOUsuario() = default;

void BOUsuario::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_funcionario->setObBOSistema(sistema);
}

BOFuncionario& BOUsuario::ObBOFuncionario() const
{
    AtualizarFuncionario();
    return *m_funcionario;
}

void BOUsuario::setObBOFuncionario(std::shared_ptr<BOFuncionario> funcionario)
{
    m_funcionario = std::move(funcionario);
}

// An employee that cannot be read keeps the keys just set and whatever its
// record then holds.
void BOUsuario::AtualizarFuncionario() const
{
    BOSistema* sistema = ObBOSistema();
    BOFuncionario& funcionario = *m_funcionario;
    const auto empresaAtual = [&] { return sistema->ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria(); };
    atualizarRelacionado(
        sistema, classe(), "AtualizarFuncionario",
        [&] {
            return funcionario.ObVO().Cd_Funcionario() != ObVO().Cd_Funcionario()
                   || ObVO().Cd_PessoaUsuaria != empresaAtual();
        },
        [&] {
            funcionario.setObBOSistema(sistema);
            funcionario.ObVO().Cd_PessoaUsuaria = empresaAtual();
            funcionario.ObVO().setCd_Funcionario(ObVO().Cd_Funcionario());
            funcionario.Consultar(true);
        },
        [] {});
}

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
