#include "BOBase.h"

#include "BOSistema.h"
#include "CamposSequenciais.h"
#include "DALBase.h"
#include "Erro.h"
#include "FalhasDeValidacao.h"
#include "Variant.h"

BOBase::~BOBase() = default;

void BOBase::setObBOSistema(BOSistema* sistema)
{
    m_sistema = sistema;
    dal().setObVOSistema(sistema ? &sistema->ObVO() : nullptr);
}

BOSistema& BOBase::sistema() const
{
    if (!m_sistema)
        throw Erro(ErroNumero::ObjetoNaoDefinido,
                   QStringLiteral("Variável de objeto ou variável do bloco With não definida: ObBOSistema"));
    return *m_sistema;
}

namespace {

QString rotuloDoMembro(const char* classe, const char* membro)
{
    return QStringLiteral("%1.%2").arg(QLatin1String(classe), QLatin1String(membro));
}

}  // namespace

void BOBase::abrirConexao(const char* membro) const
{
    sistema().AbrirConexao(rotuloDoMembro(m_classe, membro));
}

void BOBase::fecharConexao(const char* membro) const
{
    sistema().FecharConexao(rotuloDoMembro(m_classe, membro));
}

void BOBase::regras(FalhasDeValidacao&, Tp_EdicaoEnum) const {}

void BOBase::regrasQueGravam(FalhasDeValidacao&, Tp_EdicaoEnum) {}

bool BOBase::levaAInclusao(int32_t numero) const
{
    return numero == ErroNumero::ChaveNaoInformada || numero == ErroNumero::RegistroNaoEncontrado;
}

void BOBase::antesDoVeredito(Tp_EdicaoEnum) {}

void BOBase::antesDeGravar() {}

void BOBase::alterarLinha(bool Ic_Salvando)
{
    dal().Alterar(Ic_Salvando);
}

void BOBase::antesDaInclusao() {}

void BOBase::depoisDaInclusao() {}

bool BOBase::Validar(Tp_EdicaoEnum No_TipoEdicao)
{
    return protegido("Validar", [&] {
        FalhasDeValidacao falhas;
        regras(falhas, No_TipoEdicao);
        regrasQueGravam(falhas, No_TipoEdicao);
        antesDoVeredito(No_TipoEdicao);
        falhas.lancarSeHouver(m_classe);
        return true;
    });
}

void BOBase::Excluir()
{
    protegido("Excluir", [&] {
        Validar(Tp_EdicaoExclusao);
        dal().Excluir();
        emit RegistroExcluido();
    });
}

bool BOBase::Existe()
{
    return protegido("Existe", [&] { return dal().Existe(); });
}

std::vector<Variant> BOBase::ColunasGravadas(const QStringList& somente)
{
    return protegido("ColunasGravadas", [&] { return dal().ColunasGravadas(somente); });
}

bool BOBase::existeLendo()
{
    return protegido("Existe", [&] {
        Validar(Tp_EdicaoConsulta);
        try {
            dal().Consultar(false);
        } catch (const Erro& e) {
            if (e.numero() != ErroNumero::RegistroNaoEncontrado)
                throw;
            return false;
        }
        return true;
    });
}

ObjetoValor& BOBase::consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return protegido("Consultar", [&]() -> ObjetoValor& {
        Validar(Tp_EdicaoConsulta);
        dal().Consultar(Ic_RestaurarDefaulSeNaoEcontrarRegistro);
        return dal().ObVO();
    });
}

ObjetoValor& BOBase::ObVO()
{
    return dal().ObVO();
}

ObjetoValor& BOBase::Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return consultar(Ic_RestaurarDefaulSeNaoEcontrarRegistro);
}

ObjetoValor& BOBase::consultarNoProprioColchete(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    const QString rotulo = QLatin1String(m_classe) + QStringLiteral(".Consultar");
    return protegido("Consultar", [&]() -> ObjetoValor& {
        Validar(Tp_EdicaoConsulta);
        sistema().AbrirConexao(rotulo);
        dal().Consultar(Ic_RestaurarDefaulSeNaoEcontrarRegistro);
        sistema().FecharConexao(rotulo);
        return dal().ObVO();
    });
}

void BOBase::Alterar(bool Ic_Salvando)
{
    protegido("Alterar", [&] {
        Validar(Tp_EdicaoAlteracao);
        antesDeGravar();
        alterarLinha(Ic_Salvando);
        emit RegistroAlterado();
    });
}

void BOBase::passoComRetentativa(uint8_t& retentativas, const std::function<void()>& passo,
                                 const std::function<void()>& renumerar)
{
    for (;;) {
        try {
            passo();
            return;
        } catch (const Erro& e) {
            if (e.numero() != ErroNumero::ViolacaoIntegridade || retentativas >= maxRetentativas)
                throw;
        }
        ++retentativas;
        renumerar();
    }
}

void BOBase::passoDaInclusao(uint8_t& retentativas, const std::function<void()>& passo)
{
    passoComRetentativa(retentativas, passo, [&] {
        BOModulo::incrementarValorComposSequencial(dal(), sistema());
        BOModulo::atribuirValorComposSequencial(dal(), sistema());
    });
}

void BOBase::Incluir()
{
    protegido("Incluir", [&] {
        uint8_t retentativas = 0;
        const auto passo = [&](const std::function<void()>& executar) { passoDaInclusao(retentativas, executar); };
        passo([&] { Validar(Tp_EdicaoInclusao); });
        passo([&] { BOModulo::atribuirValorComposSequencial(dal(), sistema()); });
        passo([&] { antesDeGravar(); });
        antesDaInclusao();
        passo([&] { dal().Incluir(); });
        depoisDaInclusao();
        passo([&] { BOModulo::incrementarValorComposSequencial(dal(), sistema()); });
        emit RegistroIncluido();
    });
}

Tp_EdicaoEnum BOBase::Salvar()
{
    return protegido("Salvar", [&] {
        Tp_EdicaoEnum tipo = Tp_EdicaoAlteracao;
        try {
            Alterar(true);
        } catch (const Erro& e) {
            if (!levaAInclusao(e.numero()))
                throw;
            tipo = Tp_EdicaoInclusao;
        }
        // A missing key or row raised by the insert itself reaches the caller.
        if (tipo == Tp_EdicaoInclusao)
            Incluir();
        emit RegistroSalvo();
        return tipo;
    });
}
