/*
 * Validates the stock difference of one pipe system and keeps the matching pipe system object at
 * hand. The record holds just a code; ObBOSisTubulacao compares it with the held object on each
 * access and has it read again when they differ. The system object must be set before that access,
 * since the refresh works in its user company.
 */
#include "BOConciliacaoEstoqueSisTubulacao.h"

#include "BOSisTubulacao.h"
#include "Data.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"

BOConciliacaoEstoqueSisTubulacao::BOConciliacaoEstoqueSisTubulacao()
    : BO("BOConciliacaoEstoqueSisTubulacao"), m_sisTubulacao(std::make_shared<BOSisTubulacao>())
{
}

BOConciliacaoEstoqueSisTubulacao::~BOConciliacaoEstoqueSisTubulacao() = default;

void BOConciliacaoEstoqueSisTubulacao::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_sisTubulacao->setObBOSistema(sistema);
}

BOSisTubulacao& BOConciliacaoEstoqueSisTubulacao::ObBOSisTubulacao() const
{
    AtualizarSisTubulacao();
    return *m_sisTubulacao;
}

void BOConciliacaoEstoqueSisTubulacao::setObBOSisTubulacao(std::shared_ptr<BOSisTubulacao> sisTubulacao)
{
    // The new object must not be null, as it is dereferenced without a test, and it is not given
    // the system object here.
    m_sisTubulacao = std::move(sisTubulacao);
}

VOConciliacaoEstoqueSisTubulacao& BOConciliacaoEstoqueSisTubulacao::Consultar(
    bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return static_cast<VOConciliacaoEstoqueSisTubulacao&>(
        consultarNoProprioColchete(Ic_RestaurarDefaulSeNaoEcontrarRegistro));
}

void BOConciliacaoEstoqueSisTubulacao::AtualizarSisTubulacao() const
{
    const uint8_t codigo = ObVO().Cd_SisTubulacao();
    // The first lambda tells whether the held object is out of date, the second puts in the wanted
    // code and the third reads by it. The code must be written before the read, which takes its
    // key from the object.
    atualizarNaEmpresa(
        ObBOSistema(), classe(), "AtualizarSisTubulacao", *m_sisTubulacao,
        [&](const VOSisTubulacao& s) { return s.Cd_SisTubulacao != codigo; },
        [&](VOSisTubulacao& s) { s.Cd_SisTubulacao = codigo; }, [](BOSisTubulacao& s) { s.Consultar(true); });
}

// Neither the pipe system nor the difference is checked.
void BOConciliacaoEstoqueSisTubulacao::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum) const
{
    const VOConciliacaoEstoqueSisTubulacao& vo = ObVO();
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar a empresa usuária"));
    falhas.se(Data::ehZero(vo.Dt_Conciliacao), QStringLiteral(") É obrigatório informar a data de conciliação"));
}
