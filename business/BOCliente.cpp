#include "BOCliente.h"

#include "BOBairro.h"
#include "BOCidade.h"
#include "BOConPag.h"
#include "BOLogradouro.h"
#include "BOTipoLogradouro.h"
#include "BOUF.h"
#include "BOEmpresaUsuaria.h"
#include "BOModuloTexto.h"
#include "BORestricaoDeVenda.h"
#include "BOSistema.h"
#include "ConexaoAberta.h"
#include "Data.h"
#include "Erro.h"
#include "Erros.h"
#include "ErrosQuintor.h"
#include "FalhasDeValidacao.h"
#include "FormatoBR.h"
#include "ObjetoRelacionado.h"
#include "Relogio.h"
#include "VOBairro.h"
#include "VOCidade.h"
#include "VOEmpresaUsuaria.h"
#include "VOLogradouro.h"
#include "VORestricaoDeVenda.h"
#include "VOTipoLogradouro.h"
#include "VOUF.h"
#include "VOSistema.h"

#include <QStringList>
#include <array>

namespace {
const QString rotuloConsultar = QStringLiteral("BOCliente.Consultar");
const QString rotuloFaturamento = QStringLiteral("BOCliente.PegaDataProximoFaturamento");

// Sunday 1 to Saturday 7.
int diaDaSemana(const QDate& d)
{
    return d.dayOfWeek() % 7 + 1;
}
}  // namespace

BOCliente::BOCliente()
    : BOPapelDePessoa("BOCliente"), m_conPag(std::make_shared<BOConPag>()), m_cidade(std::make_shared<BOCidade>())
{
}

BOCliente::~BOCliente() = default;

void BOCliente::setObBOSistema(BOSistema* sistema)
{
    BOPapelDePessoa::setObBOSistema(sistema);
    m_conPag->setObBOSistema(sistema);
    m_cidade->setObBOSistema(sistema);
}

BOConPag& BOCliente::ObBOConPag() const
{
    AtualizarConPag();
    return *m_conPag;
}

void BOCliente::setObBOConPag(std::shared_ptr<BOConPag> conPag)
{
    m_conPag = std::move(conPag);
}

void BOCliente::AtualizarConPag() const
{
    const VOCliente& cliente = ObVO();
    VOConPag& conPag = m_conPag->ObVO();
    atualizarRelacionado(
        ObBOSistema(), classe(), "AtualizarConPag",
        [&] { return conPag.Cd_PessoaUsuaria != cliente.Cd_PessoaUsuaria || conPag.Cd_ConPag != cliente.Cd_Pag(); },
        [&] {
            m_conPag->setObBOSistema(ObBOSistema());
            conPag.Default();
            conPag.Cd_PessoaUsuaria = cliente.Cd_PessoaUsuaria;
            conPag.Cd_ConPag = cliente.Cd_Pag();
            m_conPag->Consultar(true);
        },
        [&] { conPag.Default(); });
}

// The company always; the code unless a CPF/CNPJ can find the customer.
void BOCliente::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum) const
{
    const VOCliente& vo = ObVO();
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(vo.Cd_Cliente() == 0 && BOModulo::RetiraCaracteresNaoNumericos(vo.Cd_CgcCpf).isEmpty(),
              QStringLiteral(") É obrigatório informar o código do cliente"));
}

bool BOCliente::ClienteCadastrado()
{
    try {
        Consultar(true);
        return true;
    } catch (const Erro&) {
        return false;
    }
}

VOCliente& BOCliente::Consultar(bool Ic_CalcularAcumulo, bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return protegido("Consultar", [&]() -> VOCliente& {
        Validar(Tp_EdicaoConsulta);
        ConexaoAberta conexao(sistema().ObVO(), rotuloConsultar);
        VOCliente& vo = dal().Consultar(Ic_CalcularAcumulo, Ic_RestaurarDefaulSeNaoEcontrarRegistro);
        conexao.fechar();
        return vo;
    });
}

void BOCliente::VerificarAcumulos()
{
    protegido("VerificarAcumulos", [&] { dal().VerificarAcumulos(); });
}

Currency BOCliente::ValorDasContasVencida()
{
    return protegido("ValorDasContasVencida", [&] { return dal().ValorDasContasVencida(); });
}

bool BOCliente::VendaACreditoLiberada()
{
    return protegido("VendaACreditoLiberada", [&] {
        const VOCliente& vo = ObVO();
        QStringList motivos;
        const auto se = [&](bool falhou, const QString& motivo) {
            if (falhou)
                motivos << motivo;
        };
        se(vo.Fl_CupomAssinado == 0, QStringLiteral("não autorizado comprar com cupom fiscal assinado"));
        se(vo.Cd_Pag() == 0, QStringLiteral("não definido a forma de pagamento"));
        se(vo.No_SituacaoCredito == SituacaoCreditoADefinir,
           QStringLiteral("situacão do crédito nao foi definida para liberado ou cancelado"));
        se(vo.No_SituacaoCredito == SituacaoCreditoBloqueado, QStringLiteral("Credito do cliente encontra-se bloqueado"));
        se(vo.No_SituacaoCredito == SituacaoCreditoCancelado, QStringLiteral("situação do crédito encontra-se cancelado"));
        se(vo.No_SituacaoCredito == SituacaoCreditoInsolvente,
           QStringLiteral("situacão do crédito encontra-se insolvente"));
        if (!motivos.isEmpty())
            lancarRecusa(ErroNumero::VendaNaoLiberadaAoCliente, "BOCliente", "VendaACreditoLiberada",
                         Erros::RetornaDescricaoErro(ErroNumero::VendaNaoLiberadaAoCliente) + QStringLiteral(", ")
                             + motivos.join(QStringLiteral(", ")) + QLatin1Char('.'));
        return true;
    });
}

QDateTime BOCliente::PegaDataProximoFaturamento()
{
    return protegido("PegaDataProximoFaturamento", [&] {
        ConexaoAberta conexao(sistema().ObVO(), rotuloFaturamento);
        const QDateTime data = dataDoProximoFaturamento();
        conexao.fechar();
        return data;
    });
}

QDateTime BOCliente::dataDoProximoFaturamento()
{
    Consultar(true, false);
    // Reset first: a period column left Null in the row must not keep the
    // period of terms read before.
    VOConPag& conPag = m_conPag->ObVO();
    conPag.Default();
    conPag.Cd_PessoaUsuaria = sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    conPag.Cd_ConPag = ObVO().Cd_Pag();
    m_conPag->Consultar(false);

    const QDate hoje = Relogio::atual().agora().date();
    QString tipo;
    int dia = 0;
    if (conPag.No_TipoFaturamento == 2) {
        tipo = QStringLiteral("D");
        dia = hoje.day();
    } else if (conPag.No_TipoFaturamento == 1) {
        tipo = QStringLiteral("S");
        dia = diaDaSemana(hoje);
    } else {
        return Data::zero();
    }
    const std::array<uint8_t, 5> de = {conPag.Qt_De1, conPag.Qt_De2, conPag.Qt_De3, conPag.Qt_De4, conPag.Qt_De5};
    const std::array<uint8_t, 5> a = {conPag.Qt_A1, conPag.Qt_A2, conPag.Qt_A3, conPag.Qt_A4, conPag.Qt_A5};
    const std::array<uint8_t, 5> fechamento = {conPag.Qt_Fechamento1, conPag.Qt_Fechamento2,
                                               conPag.Qt_Fechamento3, conPag.Qt_Fechamento4,
                                               conPag.Qt_Fechamento5};
    // The last period holding today wins.
    for (size_t n = de.size(); n-- > 0;) {
        if (de[n] <= dia && dia <= a[n])
            return EncontrarDataFaturamento(hoje, a[n], fechamento[n], tipo);
    }
    return Data::zero();
}

QDateTime BOCliente::EncontrarDataFaturamento(const QDate& hoje, int fim, int fechamento, const QString& tipo)
{
    const auto meiaNoite = [](const QDate& d) { return Data::civil(d, QTime(0, 0)); };
    if (tipo == QLatin1String("D")) {
        // Day by day within the month, so a short month ends the walk on its
        // last day.
        const auto ateODia = [](QDate d, int limite) {
            const int mes = d.month();
            while (d.day() <= limite && d.month() == mes)
                d = d.addDays(1);
            return d.addDays(-1);
        };
        const QDate fimDoPeriodo = ateODia(hoje, fim);
        return meiaNoite(ateODia(fimDoPeriodo.addDays(1), fechamento));
    }
    if (tipo == QLatin1String("S")) {
        // A day number no weekday has ends the walk after a week with no date.
        const auto proximo = [](const QDate& inicio, int dia) {
            for (int i = 0; i < 7; ++i) {
                if (diaDaSemana(inicio.addDays(i)) == dia)
                    return inicio.addDays(i);
            }
            return QDate();
        };
        const QDate fimDoPeriodo = proximo(hoje, fim);
        const QDate fechamentoData = fimDoPeriodo.isValid() ? proximo(fimDoPeriodo.addDays(1), fechamento) : QDate();
        return fechamentoData.isValid() ? meiaNoite(fechamentoData) : Data::zero();
    }
    return Data::zero();
}

bool BOCliente::CnpjOuCpfCadastradoComoCliente()
{
    return cnpjOuCpfNoPapel("CnpjOuCpfCadastradoComoCliente", &DALCliente::CnpjOuCpfCadastradoComoCliente);
}

bool BOCliente::VendaDeProdutoPermitida(int32_t Cd_Produto, const Currency& Qt_Unidade, const QString& Id_Empenho)
{
    return naConexao("VendaDeProdutoPermitida", [&] {
        switch (ObVO().No_RestricaoDeVenda) {
        case TodosDesdeQueNaoConsteProibicao:
        case SomenteItensComLiberacao: return VendaDeProdutoPermitidaControlePorRestricao(Cd_Produto);
        case AtravesDeEmpenho: return VendaDeProdutoPermitidaControlePorEmpenho(Cd_Produto, Qt_Unidade, Id_Empenho);
        default: return false;
        }
    });
}

// Without a row the kind decides: everything is allowed but what is
// blocked, or nothing but what is released.
bool BOCliente::VendaDeProdutoPermitidaControlePorRestricao(int32_t Cd_Produto)
{
    return protegido("VendaDeProdutoPermitidaControlePorRestricao", [&] {
        BORestricaoDeVenda restricao;
        restricao.setObBOSistema(ObBOSistema());
        VORestricaoDeVenda& vo = restricao.ObVO();
        vo.Cd_PessoaUsuaria = ObVO().Cd_PessoaUsuaria;
        vo.setCd_Cliente(ObVO().Cd_Cliente());
        vo.setCd_Produto(Cd_Produto);
        try {
            restricao.Consultar(false);
        } catch (...) {
            if (Erro::atual().numero() != ErroNumero::RegistroNaoEncontrado)
                throw;
            return ObVO().No_RestricaoDeVenda == TodosDesdeQueNaoConsteProibicao;
        }
        return vo.No_PermitirVenda != 0;
    });
}

bool BOCliente::VendaDeProdutoPermitidaControlePorEmpenho(int32_t Cd_Produto, const Currency& Qt_Unidade,
                                                          const QString& Id_Empenho)
{
    return protegido("VendaDeProdutoPermitidaControlePorEmpenho", [&] {
        const Currency empenhado = dal().ConsultarQtEmpenhoPendenteProduto(Cd_Produto, Id_Empenho);
        const Currency vendido = dal().ConsultarQtVendaPendenteProduto(Cd_Produto, Id_Empenho);
        if (empenhado >= vendido + Qt_Unidade) {
            const Currency resta = empenhado - (vendido + Qt_Unidade);
            if (resta < Currency::deInteiro(1000))
                emit MostrarMensagemTTL(QStringLiteral("Atenção, existem somente ")
                                            + FormatoBR::numero(resta, QStringLiteral("###,###,##0.000"))
                                            + QStringLiteral(" unidades empenhadas para esse produto."),
                                        QStringLiteral("Empenho terminando"), 40);
            return true;
        }
        const auto f = [](const Currency& x) { return FormatoBR::numero(x, QStringLiteral("###,###,##0.0##")); };
        QString motivo;
        if (empenhado == Currency())
            motivo = QStringLiteral("Não consta empenho para esse produto.");
        else if (vendido >= empenhado)
            motivo = QStringLiteral("Não existe quantidade disponível, Foi empenhado ") + f(empenhado)
                     + QStringLiteral(" unidades desse produto, entretanto já foi vendido ") + f(vendido)
                     + QStringLiteral(".");
        else
            motivo = QStringLiteral("Não existe quantidade suficiente, Foi empenhado ") + f(empenhado)
                     + QStringLiteral(" unidades desse produto, entretanto já foi vendido ") + f(vendido)
                     + QStringLiteral(". Quantidade disponível ") + f(empenhado - vendido) + QStringLiteral(".");
        throw Erro(ErroNumero::RegraDeNegocio, motivo,
                   QString::fromLatin1(classe()) + QStringLiteral(".VendaDeProdutoPermitidaControlePorEmpenho"));
    });
}

// A failed update is no failure to the caller.
bool BOCliente::AlterarEmpenhosParaConcluido()
{
    semPropagarFalha([&] { naConexao("AlterarEmpenhosParaConcluido", [&] { dal().AlterarEmpenhosParaConcluido(); }); });
    return true;
}

db::Recordset BOCliente::rsEmpenhoPendente()
{
    return protegido("rsEmpenhoPendente", [&] {
        ConexaoAberta conexao(sistema().ObVO(), QStringLiteral("BOCliente.rsEmpenhoPendente"));
        db::Recordset rs = dal().rsEmpenhoPendente();
        conexao.fechar();
        return rs;
    });
}

BOCidade& BOCliente::ObBOCidade() const
{
    atualizarPorCodigo(ObBOSistema(), classe(), "AtualizarCidade", *m_cidade, "Cd_Cidade", ObVO().Cd_Cidade);
    return *m_cidade;
}

void BOCliente::setObBOCidade(std::shared_ptr<BOCidade> cidade)
{
    m_cidade = std::move(cidade);
}

QString BOCliente::ObterEnderecoCompleto()
{
    return protegido("ObterEnderecoCompleto", [&] {
        const VOCliente& vo = ObVO();
        BOLogradouro& logradouro = ObBOLogradouro();
        const QString tipo = logradouro.ObBOTipoLogradouro().ObVO().Ds_AbreviadoTipoLogradouro.trimmed();
        const QString rua = logradouro.ObVO().Nm_Logradouro.trimmed();
        const QString complemento = vo.Ds_Complemento.trimmed();
        if (tipo.isEmpty() && rua.isEmpty() && complemento.isEmpty() && vo.No_Imovel == 0)
            return QString();
        QString endereco;
        const auto depois = [&endereco](const QString& parte, const char* separador) {
            endereco += parte;
            if (!endereco.isEmpty())
                endereco += QLatin1String(separador);
        };
        depois(tipo, ".");
        depois(rua, ", ");
        depois(FormatoBR::numero(double(vo.No_Imovel), QStringLiteral("###,###,###")), " ");
        endereco += complemento;
        const auto juntar = [&endereco](const QString& parte, const char* separador) {
            if (parte.isEmpty())
                return;
            if (!endereco.isEmpty())
                endereco += QLatin1String(separador);
            endereco += parte;
        };
        juntar(ObBOBairro().ObVO().Nm_Bairro, "-");
        BOCidade& cidade = ObBOCidade();
        juntar(cidade.ObVO().Nm_Cidade, "-");
        juntar(cidade.ObBOUF().ObVO().Ds_SiglaUF, "/");
        return endereco;
    });
}
