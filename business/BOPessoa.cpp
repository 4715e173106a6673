#include "BOPessoa.h"

#include "BOBairro.h"
#include "BOCidade.h"
#include "BOLogradouro.h"
#include "BOModuloDocumentos.h"
#include "BOUF.h"
#include "Enumeracoes.h"
#include "Erro.h"
#include "ObjetoRelacionado.h"
#include "Recordset.h"
#include "VOCidade.h"
#include "VOLogradouro.h"
#include "VOUF.h"

BOPessoa::BOPessoa()
    : BO("BOPessoa"), m_bairro(std::make_shared<BOBairro>()), m_logradouro(std::make_shared<BOLogradouro>()),
      m_bairroCob(std::make_shared<BOBairro>()), m_logradouroCob(std::make_shared<BOLogradouro>())
{
}

BOPessoa::~BOPessoa() = default;

void BOPessoa::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_bairro->setObBOSistema(sistema);
    m_logradouro->setObBOSistema(sistema);
    m_bairroCob->setObBOSistema(sistema);
    m_logradouroCob->setObBOSistema(sistema);
}

BOBairro& BOPessoa::ObBOBairro() const
{
    AtualizarBairro();
    return *m_bairro;
}

void BOPessoa::setObBOBairro(std::shared_ptr<BOBairro> bairro)
{
    m_bairro = std::move(bairro);
}

BOLogradouro& BOPessoa::ObBOLogradouro() const
{
    AtualizarLogradouro();
    return *m_logradouro;
}

void BOPessoa::setObBOLogradouro(std::shared_ptr<BOLogradouro> logradouro)
{
    m_logradouro = std::move(logradouro);
}

BOBairro& BOPessoa::ObBOBairroCob() const
{
    AtualizarBairroCob();
    return *m_bairroCob;
}

void BOPessoa::setObBOBairroCob(std::shared_ptr<BOBairro> bairro)
{
    m_bairroCob = std::move(bairro);
}

BOLogradouro& BOPessoa::ObBOLogradouroCob() const
{
    AtualizarLogradouroCob();
    return *m_logradouroCob;
}

void BOPessoa::setObBOLogradouroCob(std::shared_ptr<BOLogradouro> logradouro)
{
    m_logradouroCob = std::move(logradouro);
}

void BOPessoa::AtualizarBairro() const
{
    atualizarPorCodigo(ObBOSistema(), classe(), "AtualizarBairro", *m_bairro, "Cd_Bairro", ObVO().Cd_Bairro());
}

void BOPessoa::AtualizarLogradouro() const
{
    atualizarPorCodigo(ObBOSistema(), classe(), "AtualizarLogradouro", *m_logradouro, "Cd_Logradouro",
                       ObVO().Cd_Logradouro());
}

void BOPessoa::AtualizarBairroCob() const
{
    atualizarPorCodigo(ObBOSistema(), classe(), "AtualizarBairroCob", *m_bairroCob, "Cd_Bairro",
                       ObVO().Cd_BairroCob);
}

void BOPessoa::AtualizarLogradouroCob() const
{
    atualizarPorCodigo(ObBOSistema(), classe(), "AtualizarLogradouroCob", *m_logradouroCob, "Cd_Logradouro",
                       ObVO().Cd_LogradouroCob);
}

void BOPessoa::antesDoVeredito(Tp_EdicaoEnum No_TipoEdicao)
{
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    VOPessoa& vo = ObVO();
    if (vo.No_TipoPessoa == Tp_PessoaNaoDefinida)
        vo.No_TipoPessoa = Tp_PessoaFisica;
    if (vo.No_TipoPessoa != Tp_PessoaJuridica || vo.Cd_IEstRg.trimmed() == QLatin1String("ISENTO"))
        return;
    const QString uf = ObBOLogradouro().ObBOCidade().ObBOUF().ObVO().Ds_SiglaUF;
    if (!BOModulo::ValidarInscricaoEstadual(vo.Cd_IEstRg, uf))
        throw Erro(ErroNumero::InscricaoEstadualInconsistente,
                   QStringLiteral("A Inscrição estadual não foi informada, ou está inconsistente"),
                   QStringLiteral("BOPessoa.Validar"));
}

db::Recordset BOPessoa::RsTodasPessoas()
{
    return protegido("RsTodasPessoas", [&] { return dal().RsTodasPessoas(); });
}
