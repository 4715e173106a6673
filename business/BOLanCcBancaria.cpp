#include "BOLanCcBancaria.h"

#include "BOConBan.h"
#include "BOPagamentoPorLanCcBancaria.h"
#include "BOSistema.h"
#include "BOTipoLanCCBancaria.h"
#include "Data.h"
#include "DiaFechado.h"
#include "EscritaNoLivro.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"
#include "PontoDeParada.h"

BOLanCcBancaria::BOLanCcBancaria()
    : BO("BOLanCcBancaria"), m_conta(std::make_shared<BOConBan>()), m_tipo(std::make_shared<BOTipoLanCCBancaria>())
{
}

BOLanCcBancaria::~BOLanCcBancaria() = default;

void BOLanCcBancaria::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_conta->setObBOSistema(sistema);
    m_tipo->setObBOSistema(sistema);
}

BOConBan& BOLanCcBancaria::ObBOConBan() const
{
    AtualizarConBan();
    return *m_conta;
}

void BOLanCcBancaria::setObBOConBan(std::shared_ptr<BOConBan> conta)
{
    m_conta = std::move(conta);
}

BOTipoLanCCBancaria& BOLanCcBancaria::ObBOTipoLanCcBancaria() const
{
    AtualizarTipoLanCcBancaria();
    return *m_tipo;
}

void BOLanCcBancaria::setObBOTipoLanCcBancaria(std::shared_ptr<BOTipoLanCCBancaria> tipo)
{
    m_tipo = std::move(tipo);
}

void BOLanCcBancaria::AtualizarConBan() const
{
    const VOLanCcBancaria& vo = ObVO();
    VOConBan& c = m_conta->ObVO();
    atualizarRelacionado(
        ObBOSistema(), classe(), "AtualizarConBan",
        [&] {
            return c.Cd_PessoaUsuaria != vo.Cd_PessoaUsuaria || c.Cd_Banco != vo.Cd_Banco
                   || c.Cd_Agencia != vo.Cd_Agencia || c.Cd_Conta != vo.Cd_Conta;
        },
        [&] {
            m_conta->setObBOSistema(ObBOSistema());
            c.Default();
            c.Cd_PessoaUsuaria = vo.Cd_PessoaUsuaria;
            c.Cd_Banco = vo.Cd_Banco;
            c.Cd_Agencia = vo.Cd_Agencia;
            c.Cd_Conta = vo.Cd_Conta;
            m_conta->Consultar(true);
        },
        [&] { c.Default(); });
}

void BOLanCcBancaria::AtualizarTipoLanCcBancaria() const
{
    atualizarPorCodigo(ObBOSistema(), classe(), "AtualizarTipoLanCcBancaria", *m_tipo, "Cd_TipoLanCCBancaria",
                       ObVO().Cd_TipoLanCCBancaria);
}

std::unique_ptr<BOPagamentoPorLanCcBancaria> BOLanCcBancaria::ObBOPagamentoPorLanCcBancaria() const
{
    auto ligacao = std::make_unique<BOPagamentoPorLanCcBancaria>();
    VOPagamentoPorLanCcBancaria& l = ligacao->ObVO();
    atualizarRelacionado(
        ObBOSistema(), classe(), "ObBOPagamentoPorLanCcBancaria", [] { return true; },
        [&] {
            ligacao->setObBOSistema(ObBOSistema());
            l.Default();
            l.Cd_PessoaUsuaria = ObVO().Cd_PessoaUsuaria;
            l.No_LanCcBancaria = ObVO().No_LanCcBancaria;
            ligacao->Consultar(true);
        },
        [&] { l.Default(); });
    return ligacao;
}

// Only the realised date is locked by a closed day; a query is never refused,
// a delete only by that lock.
void BOLanCcBancaria::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    if (No_TipoEdicao == Tp_EdicaoConsulta)
        return;
    if (!Data::ehZero(ObVO().Dt_LanRealizado))
        DiaFechado::recusar(sistema(), classe(), ObVO().Dt_LanRealizado);
    if (No_TipoEdicao != Tp_EdicaoExclusao)
        const_cast<BOLanCcBancaria*>(this)->regrasDeGravacao(falhas, No_TipoEdicao);
}

void BOLanCcBancaria::regrasDeGravacao(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao)
{
    const VOLanCcBancaria& vo = ObVO();
    const QString semNumero = QStringLiteral(") É obrigatório informar o número do lançamento");
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(No_TipoEdicao != Tp_EdicaoInclusao && vo.No_LanCcBancaria == 0, semNumero);
    falhas.se(vo.Cd_Banco == 0, QStringLiteral(") É obrigatório informar o banco"));
    falhas.se(vo.Cd_Agencia == 0, QStringLiteral(") É obrigatório informar a agencia"));
    falhas.se(vo.Cd_Conta == 0, QStringLiteral(") É obrigatório informar a conta"));
    const VOTipoLanCCBancaria& tipo = ObBOTipoLanCcBancaria().ObVO();
    const bool tipoExiste = !tipo.Nm_TipoLanCCBancaria.isEmpty();
    falhas.se(vo.Cd_TipoLanCCBancaria == 0, QStringLiteral(") É obrigatório informar o tipo do lançamento"));
    falhas.se(vo.Cd_TipoLanCCBancaria != 0 && !tipoExiste, QStringLiteral(") Tipo de lançamento inválido"));
    falhas.se(tipoExiste && tipo.Fl_DigitarNumero && vo.Id_Lancamento.isEmpty(), semNumero);
    const bool duplicado = ExisteLancamentoDocumento(No_TipoEdicao);
    falhas.se(!tipo.Fl_PermitirDuplicidadeNumero && duplicado,
              QStringLiteral(") Já existe registro do %1 Nº:%2. Duplicação não permitida.")
                  .arg(tipo.Nm_TipoLanCCBancaria.trimmed(), vo.Id_Lancamento));
    falhas.se(Data::ehZero(vo.Dt_LanPrevisto),
              QStringLiteral(") É obrigatório informar a data prevista para o lançamento"));
    falhas.se(vo.Ic_Conciliado && Data::ehZero(vo.Dt_LanRealizado),
              QStringLiteral(") para lançamento conciliado é obrigatório informar a data que o lançamento foi "
                             "realizado"));
    falhas.se(vo.Vl_Lancamento == Currency(), QStringLiteral(") É obrigatório informar o valor do lançamento"));
    aplicarSinalDoTipo();
}

// The amount takes the sign its type allows; a type that allows neither
// keeps it as typed, since turning it at every save would flip its sign at
// every update.
void BOLanCcBancaria::aplicarSinalDoTipo()
{
    VOLanCcBancaria& vo = ObVO();
    const VOTipoLanCCBancaria& tipo = m_tipo->ObVO();
    if (tipo.Nm_TipoLanCCBancaria.isEmpty() || (!tipo.Fl_PermitirValorNegativo && !tipo.Fl_PermitirValorPositivo))
        return;
    if (vo.Vl_Lancamento < Currency() && !tipo.Fl_PermitirValorNegativo)
        vo.Vl_Lancamento = -vo.Vl_Lancamento;
    else if (vo.Vl_Lancamento > Currency() && !tipo.Fl_PermitirValorPositivo)
        vo.Vl_Lancamento = -vo.Vl_Lancamento;
}

bool BOLanCcBancaria::ExisteLancamentoDocumento(Tp_EdicaoEnum No_TipoEdicao)
{
    return protegido("ExisteLancamentoDocumento", [&] { return dal().ExisteLancamentoDocumento(No_TipoEdicao); });
}

void BOLanCcBancaria::atualizarSaldo()
{
    const VOLanCcBancaria& vo = ObVO();
    ObBOConBan().AtualizaSaldo(vo.Dt_LanPrevisto, vo.Dt_LanRealizado, vo.Ic_Conciliado);
}

void BOLanCcBancaria::depoisDaInclusao()
{
    PontoDeParada::aqui("BOLanCcBancaria.Incluir");
    atualizarSaldo();
}

// The company's bank book is held from before the first write, so a refusal
// or a kill part-way leaves the link, the entry and the balances as before.
void BOLanCcBancaria::noLivro(const char* membro, EscritaNoLivro::Evento evento, const std::function<void()>& escrita)
{
    const int32_t empresa = ObVO().Cd_PessoaUsuaria != 0 ? ObVO().Cd_PessoaUsuaria : empresaUsuaria(&sistema());
    EscritaNoLivro::gravar(*this, sistema().ObVO(), QStringLiteral("BOLanCcBancaria.") + QLatin1String(membro),
                           DialetoSql::Livro::ContasBancarias, empresa, evento, escrita);
}

void BOLanCcBancaria::Incluir()
{
    noLivro("Incluir", &EventosDeRegistro::RegistroIncluido, [&] { BO::Incluir(); });
}

void BOLanCcBancaria::Alterar(bool Ic_Salvando)
{
    noLivro("Alterar", &EventosDeRegistro::RegistroAlterado, [&] {
        protegido("Alterar", [&] {
            Validar(Tp_EdicaoAlteracao);
            dal().Alterar(Ic_Salvando);
            PontoDeParada::aqui("BOLanCcBancaria.Alterar");
            atualizarSaldo();
        });
    });
}

// The stored dates and flag are read again before the delete, so the
// balance is recomputed for the entry as it was stored.
void BOLanCcBancaria::Excluir()
{
    noLivro("Excluir", &EventosDeRegistro::RegistroExcluido, [&] {
        protegido("Excluir", [&] {
            Validar(Tp_EdicaoExclusao);
            const auto ligacao = ObBOPagamentoPorLanCcBancaria();
            if (ligacao->ObVO().Cd_Pagamento > 0)
                ligacao->Excluir();
            PontoDeParada::aqui("BOLanCcBancaria.Excluir");
            dal().Consultar(false);
            dal().Excluir();
            atualizarSaldo();
        });
    });
}
