#include "BOPapelDePessoa.h"

#include "BOBairro.h"
#include "BOLogradouro.h"
#include "BOSistema.h"
#include "CamposSequenciais.h"
#include "DALCliente.h"
#include "DALFornecedor.h"
#include "DALFuncionario.h"
#include "ObjetoRelacionado.h"

template <class VO, class D>
BOPapelDePessoa<VO, D>::BOPapelDePessoa(const char* classe)
    : BO<VO, D>(classe), m_bairro(std::make_shared<BOBairro>()), m_logradouro(std::make_shared<BOLogradouro>())
{
}

template <class VO, class D>
BOPapelDePessoa<VO, D>::~BOPapelDePessoa() = default;

template <class VO, class D>
void BOPapelDePessoa<VO, D>::setObBOSistema(BOSistema* sistema)
{
    BO<VO, D>::setObBOSistema(sistema);
    m_bairro->setObBOSistema(sistema);
    m_logradouro->setObBOSistema(sistema);
}

template <class VO, class D>
BOBairro& BOPapelDePessoa<VO, D>::ObBOBairro() const
{
    AtualizarBairro();
    return *m_bairro;
}

template <class VO, class D>
void BOPapelDePessoa<VO, D>::setObBOBairro(std::shared_ptr<BOBairro> bairro)
{
    m_bairro = std::move(bairro);
}

template <class VO, class D>
BOLogradouro& BOPapelDePessoa<VO, D>::ObBOLogradouro() const
{
    AtualizarLogradouro();
    return *m_logradouro;
}

template <class VO, class D>
void BOPapelDePessoa<VO, D>::setObBOLogradouro(std::shared_ptr<BOLogradouro> logradouro)
{
    m_logradouro = std::move(logradouro);
}

template <class VO, class D>
void BOPapelDePessoa<VO, D>::AtualizarBairro() const
{
    atualizarPorCodigo(this->ObBOSistema(), this->classe(), "AtualizarBairro", *m_bairro, "Cd_Bairro",
                       this->ObVO().Cd_Bairro());
}

template <class VO, class D>
void BOPapelDePessoa<VO, D>::AtualizarLogradouro() const
{
    atualizarPorCodigo(this->ObBOSistema(), this->classe(), "AtualizarLogradouro", *m_logradouro, "Cd_Logradouro",
                       this->ObVO().Cd_Logradouro());
}

// The caller's flag is not handed on: the record keeps what it held when the
// person cannot be read.
template <class VO, class D>
VO& BOPapelDePessoa<VO, D>::ConsultarPessoa(bool)
{
    return this->protegido("ConsultarPessoa", [&]() -> VO& { return this->dal().ConsultarPessoa(false); });
}

template <class VO, class D>
bool BOPapelDePessoa<VO, D>::CnpjOuCpfCadastradoComoPessoa()
{
    return cnpjOuCpfNoPapel("CnpjOuCpfCadastradoComoPessoa", &D::CnpjOuCpfCadastradoComoPessoa);
}

template <class VO, class D>
bool BOPapelDePessoa<VO, D>::CnpjOuCpfCadastradoComoOutraPessoa()
{
    return cnpjOuCpfNoPapel("CnpjOuCpfCadastradoComoOutraPessoa", &D::CnpjOuCpfCadastradoComoOutraPessoa);
}

template <class VO, class D>
void BOPapelDePessoa<VO, D>::TravarDocumento()
{
    this->protegido("TravarDocumento", [&] { this->dal().TravarDocumento(); });
}

template <class VO, class D>
bool BOPapelDePessoa<VO, D>::cnpjOuCpfNoPapel(const char* membro, bool (D::*consulta)())
{
    return this->protegido(membro, [&] { return (this->dal().*consulta)(); });
}

// A drawn code is reserved as it is drawn: the person counter is already past
// it, so it is not moved again after the insert.
template <class VO, class D>
void BOPapelDePessoa<VO, D>::Incluir()
{
    this->protegido("Incluir", [&] {
        D& dal = this->dal();
        BOSistema& sistema = this->sistema();
        // Asked before the code is filled in: is it to be drawn?
        bool codigoNovo = dal.temCampoSequencial();
        uint8_t retentativas = 0;
        const auto reservar = [&] { BOModulo::reservarValorCompoSequencialPessoa(dal, sistema); };
        const auto passo = [&](const std::function<void()>& executar) {
            BOBase::passoComRetentativa(retentativas, executar, [&] {
                reservar();
                codigoNovo = true;
            });
        };
        passo([&] { this->Validar(Tp_EdicaoInclusao); });
        if (codigoNovo)
            passo(reservar);
        passo([&] { codigoNovo ? dal.IncluirComCodigoNovo() : dal.Incluir(); });
        emit this->RegistroIncluido();
    });
}

template class BOPapelDePessoa<VOFuncionario, DALFuncionario>;
template class BOPapelDePessoa<VOFornecedor, DALFornecedor>;
template class BOPapelDePessoa<VOCliente, DALCliente>;
