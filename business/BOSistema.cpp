#include "BOSistema.h"

#include "BOAutomacaoBomba.h"
#include "BOEmpresaUsuaria.h"
#include "DALSistema.h"
#include "Erro.h"
#include "FalhasDeValidacao.h"
#include "Relogio.h"
#include "VOSistema.h"
#include "Variant.h"

BOSistema::BOSistema() : m_dal(std::make_unique<DALSistema>())
{
    seguir(std::make_shared<VOSistema>());
}

// The record may outlive this object: it must not keep pointing at the
// company record released here.
BOSistema::~BOSistema()
{
    if (m_empresaUsuaria && m_vo->ObVOEmpresaUsuaria() == &m_empresaUsuaria->ObVO())
        m_vo->setObVOEmpresaUsuaria(nullptr);
    deixarDeSeguir();
}

BOEmpresaUsuaria& BOSistema::ObBOEmpresaUsuaria()
{
    if (!m_empresaUsuaria)
        setObBOEmpresaUsuaria(nullptr);
    return *m_empresaUsuaria;
}

void BOSistema::setObBOEmpresaUsuaria(std::shared_ptr<BOEmpresaUsuaria> empresa)
{
    m_empresaUsuaria = empresa ? std::move(empresa) : std::make_shared<BOEmpresaUsuaria>();
    m_vo->setObVOEmpresaUsuaria(&m_empresaUsuaria->ObVO());
}

BOAutomacaoBomba& BOSistema::ObBOAutomacaoBomba()
{
    if (!m_automacaoBomba)
        setObBOAutomacaoBomba(std::make_shared<BOAutomacaoBomba>());
    AtualizarAutomacaoBomba();
    return *m_automacaoBomba;
}

void BOSistema::setObBOAutomacaoBomba(std::shared_ptr<BOAutomacaoBomba> automacao)
{
    if (m_automacaoBomba)
        QObject::disconnect(m_automacaoBomba.get(), nullptr, this, nullptr);
    m_automacaoBomba = std::move(automacao);
    if (!m_automacaoBomba)
        return;
    const auto mudou = [this] { m_automacaoCarregada = false; };
    connect(m_automacaoBomba.get(), &BOBase::RegistroAlterado, this, mudou);
    connect(m_automacaoBomba.get(), &BOBase::RegistroIncluido, this, mudou);
    connect(m_automacaoBomba.get(), &BOBase::RegistroSalvo, this, mudou);
}

// A refused or missing row is passed over: the flag stays down and the next
// use reads again.
void BOSistema::AtualizarAutomacaoBomba()
{
    static const QString rotulo = QStringLiteral("BOSistema.AtualizarAutomacaoBomba");
    BOAutomacaoBomba& automacao = *m_automacaoBomba;
    automacao.setObBOSistema(this);
    if (m_automacaoCarregada)
        return;
    relancarComFonte("BOSistema", "AtualizarAutomacaoBomba", [&] {
        try {
            automacao.ObVO().Default();
            automacao.ObVO().Cd_PessoaUsuaria = m_vo->Cd_PessoaUsuaria;
            automacao.ObBOSistema()->AbrirConexao(rotulo);
            automacao.Consultar(true);
            m_automacaoCarregada = true;
        } catch (const Erro& e) {
            automacao.ObBOSistema()->FecharConexao(rotulo);
            if (e.numero() != ErroNumero::Validacao && e.numero() != ErroNumero::ChaveNaoInformada
                && e.numero() != ErroNumero::RegistroNaoEncontrado)
                throw;
            return;
        }
        automacao.ObBOSistema()->FecharConexao(rotulo);
    });
}

void BOSistema::seguir(std::shared_ptr<VOSistema> vo)
{
    deixarDeSeguir();
    m_vo = std::move(vo);
    m_ouvinte = m_vo->MudouEstadoConexao.conectar([this](const QString& metodo) { mObVO_MudouEstadoConexao(metodo); });
    m_ouvinteDaTransacao = m_vo->EncerrouTransacao.conectar([this](bool gravada) { emit EncerrouTransacao(gravada); });
    m_dal->setObVO(m_vo);
}

// The record may outlive this object in another holder's hands.
void BOSistema::deixarDeSeguir()
{
    if (!m_vo)
        return;
    m_vo->MudouEstadoConexao.desconectar(m_ouvinte);
    m_vo->EncerrouTransacao.desconectar(m_ouvinteDaTransacao);
}

void BOSistema::setObVO(std::shared_ptr<VOSistema> vo)
{
    seguir(std::move(vo));
}

// The status bar that names the connection's owner repaints at once.
void BOSistema::mObVO_MudouEstadoConexao(const QString& Nm_Metodo)
{
    emit MudouEstadoConexao(Nm_Metodo);
    Relogio::atual().cederInterface();
}

bool BOSistema::Validar(Tp_EdicaoEnum)
{
    return relancarComFonte("BOSistema", "Validar", [&] {
        FalhasDeValidacao falhas;
        falhas.se(m_vo->Ic_TemTEF == sim && (m_vo->No_ViasTEF < 1 || m_vo->No_ViasTEF > 2),
                  QStringLiteral(") NUmero de vias para TEF invalida ou nao informada (Minimo 1, Maximo 2)"));
        falhas.lancarSeHouver("BOSistema");
        return true;
    });
}

VOSistema& BOSistema::Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return relancarComFonte("BOSistema", "Consultar", [&]() -> VOSistema& {
        Validar(Tp_EdicaoConsulta);
        m_dal->Consultar(Ic_RestaurarDefaulSeNaoEcontrarRegistro);
        return *m_vo;
    });
}

void BOSistema::Salvar()
{
    relancarComFonte("BOSistema", "Salvar", [&] {
        m_dal->Salvar();
        emit RegistroSalvo();
    });
}

bool BOSistema::AbrirConexao(const QString& Metodo)
{
    return relancarComFonte("BOSistema", "AbrirConexao", [&] { return m_vo->AbrirConexao(Metodo); });
}

bool BOSistema::FecharConexao(const QString& vData)
{
    return relancarComFonte("BOSistema", "FecharConexao", [&] { return m_vo->FecharConexao(vData); });
}

QString BOSistema::Encriptar(QString& entrada)
{
    return m_dal->Encriptar(entrada);
}

QString BOSistema::Desencriptar(QString& entrada)
{
    if (entrada.isEmpty())
        entrada = QStringLiteral(" ");
    return m_dal->Desencriptar(entrada);
}
