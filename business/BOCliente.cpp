/*
 * Carries a customer's rules and services: validation, credit release, permission to sell a
 * product, next invoicing date, printable address and card import. regras runs its helpers in a
 * set order, since some of them fill in fields that later ones check. The payment terms, the city
 * and the billing district and street are held as related objects and compared with the record's
 * codes when asked for. Permission to sell follows No_RestricaoDeVenda into a path by restriction
 * rows or a path by committed quantities.
 */
#include "BOCliente.h"

#include "ArquivoCalu.h"
#include "Andamento.h"
#include "BOBairro.h"
#include "BOCartao.h"
#include "BOTipoCartaoCliente.h"
#include "BOCidade.h"
#include "BOConPag.h"
#include "BOLogradouro.h"
#include "BOTipoLogradouro.h"
#include "BOUF.h"
#include "BOEmpresaUsuaria.h"
#include "BOModuloDocumentos.h"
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

#include <QFileInfo>
#include <QScopeGuard>
#include <QStringList>
#include <algorithm>
#include <array>

namespace {
const QString rotuloConsultar = QStringLiteral("BOCliente.Consultar");
const QString rotuloFaturamento = QStringLiteral("BOCliente.PegaDataProximoFaturamento");

// Sunday 1 to Saturday 7.
int diaDaSemana(const QDate& d)
{
    // Qt counts Monday 1 to Sunday 7. The remainder turns Sunday into 0 before the shift: Sunday
    // gives 7 % 7 + 1 = 1, Monday 2 and Saturday 7. An invalid date would give 1 as well, so
    // callers must pass a valid one.
    return d.dayOfWeek() % 7 + 1;
}
}  // namespace

BOCliente::BOCliente()
    : BOPapelDePessoa("BOCliente"), m_conPag(std::make_shared<BOConPag>()), m_cidade(std::make_shared<BOCidade>()),
      m_bairroCob(std::make_shared<BOBairro>()), m_logradouroCob(std::make_shared<BOLogradouro>())
{
}

BOCliente::~BOCliente() = default;

void BOCliente::setObBOSistema(BOSistema* sistema)
{
    BOPapelDePessoa::setObBOSistema(sistema);
    m_conPag->setObBOSistema(sistema);
    m_cidade->setObBOSistema(sistema);
    m_bairroCob->setObBOSistema(sistema);
    m_logradouroCob->setObBOSistema(sistema);
}

// The billing twins refresh under the main refreshers' names.
BOBairro& BOCliente::ObBOBairroCob() const
{
    atualizarPorCodigo(ObBOSistema(), classe(), "AtualizarBairro", *m_bairroCob, "Cd_Bairro", ObVO().Cd_BairroCob());
    return *m_bairroCob;
}

void BOCliente::setObBOBairroCob(std::shared_ptr<BOBairro> bairro)
{
    m_bairroCob = std::move(bairro);
}

BOLogradouro& BOCliente::ObBOLogradouroCob() const
{
    atualizarPorCodigo(ObBOSistema(), classe(), "AtualizarLogradouro", *m_logradouroCob, "Cd_Logradouro",
                       ObVO().Cd_LogradouroCob());
    return *m_logradouroCob;
}

void BOCliente::setObBOLogradouroCob(std::shared_ptr<BOLogradouro> logradouro)
{
    m_logradouroCob = std::move(logradouro);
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
    // The terms are keyed by company and code together, so a change of either makes the held ones
    // stale. That is why this does not use atualizarPorCodigo, which is given a single code.
    atualizarRelacionado(
        ObBOSistema(), classe(), "AtualizarConPag",
        [&] { return conPag.Cd_PessoaUsuaria != cliente.Cd_PessoaUsuaria || conPag.Cd_ConPag != cliente.Cd_Pag(); },
        [&] {
            // Handed over at each refresh because setObBOConPag may have put in an object that has
            // not received it.
            m_conPag->setObBOSistema(ObBOSistema());
            // Cleared before the key is set, so that a column the read does not fill cannot keep a
            // value of the terms held before.
            conPag.Default();
            conPag.Cd_PessoaUsuaria = cliente.Cd_PessoaUsuaria;
            conPag.Cd_ConPag = cliente.Cd_Pag();
            m_conPag->Consultar(true);
        },
        [&] { conPag.Default(); });
}

// The company and the key for every edit type; unless querying or deleting,
// the whole record. An insert draws its code when it has none, so only
// the other edit types need a code or a CPF/CNPJ to find the customer by.
void BOCliente::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    // Not const, although the method is: the rules also put the record in order while they check
    // it. They may set the person type, copy the billing address and trim Cd_IEstRg. A query or a
    // delete returns before any of this and leaves the record as it was.
    VOCliente& vo = ObVO();
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    // Only the digits of the document count, so a mask without digits is the same as no document.
    falhas.se(vo.Cd_Cliente() == 0 && No_TipoEdicao != Tp_EdicaoInclusao
                  && BOModulo::RetiraCaracteresNaoNumericos(vo.Cd_CgcCpf).isEmpty(),
              QStringLiteral(") É obrigatório informar o código do cliente"));
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;

    falhas.se(vo.Nm_Pessoa.trimmed().isEmpty(), QStringLiteral(") É obrigatório informar o nome do cliente"));
    falhas.se(vo.No_TipoPessoa == Tp_PessoaNaoDefinida || vo.No_TipoPessoa > Tp_PessoaJuridica,
              QStringLiteral(") É obrigatório informar o tipo de cliente"));
    // Set after the failure above is recorded, so the failure stands. With a person type in place
    // regrasDoDocumento can check the document as a CPF in the same pass and report it together
    // with the rest.
    if (vo.No_TipoPessoa == Tp_PessoaNaoDefinida)
        vo.No_TipoPessoa = Tp_PessoaFisica;
    regrasDoDocumento(falhas);
    regrasDasTaxasEDoPagamento(falhas);
    // Must come before regrasDaCobranca, or a billing address left empty on purpose would be
    // reported as not informed. After a copy the billing rules check the main address's values, so
    // a street in the wrong city is reported for both addresses.
    copiarEnderecoDeCobranca();
    regrasDoEndereco(falhas);
    // Kept for the closing hint at the end, which is added after all the other failures.
    const bool falhaDeCobranca = regrasDaCobranca(falhas);
    falhas.se(vo.No_RestricaoDeVenda == NaoDefinido && vo.Fl_CupomAssinado == 1,
              QStringLiteral(") Não foi informado o critério de restrição de venda, que é definido no campo "
                             "'Permissão de venda'"));
    if (vo.No_TipoPessoa == Tp_PessoaJuridica)
        regraDaInscricaoEstadual(falhas);
    vo.Cd_IEstRg = vo.Cd_IEstRg.trimmed();
    falhas.se(vo.Fl_DigCampoExtraCF != 0 && vo.Te_LblCampoExtraCF.isEmpty(),
              QStringLiteral(") Foi informado que o cliente exige a digitação do campo extra mas não foi digitado a "
                             "descrição do campo"));
    // An extra failure that explains the billing ones. It is added only for a customer with
    // payment permission.
    falhas.se(permissaoDePagamento() && falhaDeCobranca,
              QStringLiteral(") Problemas com um ou mais campos relacionados ao endereço de cobrança, caso esse "
                             "endereço seja igual ao do faturamento, deixe de informar os campos: logradouro, "
                             "bairro, cidade, UF e CEP (de cobrança) que o sistema vai copiar esses dados do "
                             "endereço de faturamento"));
}

// Signed coupons or any kind of cheque.
bool BOCliente::permissaoDePagamento() const
{
    const VOCliente& vo = ObVO();
    // The answer makes street, district and CEP mandatory in both addresses, and it also decides
    // whether regras adds its closing hint on the billing address.
    return vo.Fl_CupomAssinado == 1 || vo.Fl_ChequeEmissao == 1 || vo.Fl_ChequeEmissaoPreDatado == 1
           || vo.Fl_ChequeTerceiro == 1;
}

// The company's setting decides whether the document may be left out.
void BOCliente::regrasDoDocumento(FalhasDeValidacao& falhas) const
{
    const VOCliente& vo = ObVO();
    const bool semDocumento = BOModulo::RetiraCaracteresNaoNumericos(vo.Cd_CgcCpf).isEmpty();
    // Waives only a document left out. One that is given must validate whatever the setting says.
    const bool aceitaSemDocumento = sistema().ObBOEmpresaUsuaria().ObVO().Ic_AceitarClienteSemCpfOuCnpj;
    if (vo.No_TipoPessoa == Tp_PessoaFisica) {
        falhas.se(semDocumento && !aceitaSemDocumento, QStringLiteral(") CPF não informado"));
        falhas.se(!semDocumento && !BOModulo::ValidarCPF(vo.Cd_CgcCpf), QStringLiteral(") CPF inválido"));
    } else if (vo.No_TipoPessoa == Tp_PessoaJuridica) {
        falhas.se(semDocumento && !aceitaSemDocumento, QStringLiteral(") CNPJ não informado"));
        falhas.se(!semDocumento && !BOModulo::ValidarCnpj(vo.Cd_CgcCpf), QStringLiteral(") CNPJ inválido"));
    }
}

void BOCliente::regrasDasTaxasEDoPagamento(FalhasDeValidacao& falhas) const
{
    const VOCliente& vo = ObVO();
    falhas.se(vo.Fl_CupomAssinado == 1 && vo.Cd_CarCob == 0, QStringLiteral(") É obrigatório informar a carteira"));
    const auto foraDaFaixa = [](const Currency& taxa) {
        // Both ends are allowed: 0 and 99 pass, while -1 and 100 fail.
        return taxa < Currency() || taxa > Currency::deInteiro(99);
    };
    falhas.se(foraDaFaixa(vo.Tx_DesNf), QStringLiteral(") Desconto na nota fiscal inválido, informe valor entre 0 e 99%"));
    falhas.se(foraDaFaixa(vo.Tx_DesPag), QStringLiteral(") Desconto no pagamento inválido, informe valor entre 0 e 99%"));
    falhas.se(foraDaFaixa(vo.Tx_AcrPag),
              QStringLiteral(") Acrescimo no pagamento inválido, informe valor entre 0 e 99%"));
    falhas.se(foraDaFaixa(vo.Tx_AcrNF), QStringLiteral(") Acrescimo na nota fiscal inválido, informe valor entre 0 e 99%"));
    // Together with the portfolio rule above, signed coupons need both a portfolio and a payment
    // code; without signed coupons both may stay 0.
    falhas.se(vo.Cd_Pag() == 0 && vo.Fl_CupomAssinado == 1,
              QStringLiteral(") Foi informado que o cliente pode assinar cupom, nesse caso é obrigatório informar o "
                             "codigo de pagamento"));
    // The accessor is reached only for a code other than 0, so a customer without terms causes no
    // read. It refreshes first, so Existe() answers for the code now in the record.
    falhas.se(vo.Cd_Pag() != 0 && !ObBOConPag().Existe(),
              QStringLiteral(") O codigo de pagamento informado:%1 não está cadastrado").arg(vo.Cd_Pag()));
}

// A billing address left wholly empty is the main address.
void BOCliente::copiarEnderecoDeCobranca() const
{
    VOCliente& vo = ObVO();
    // One filled field is enough to keep the billing address as typed, even a CEP alone, so that
    // codes of two addresses are never mixed. The number and the complement are not part of this
    // test: when the copy is made, they are overwritten too.
    if (vo.Cd_LogradouroCob() != 0 || vo.Cd_BairroCob() != 0 || vo.Cd_CidadeCob != 0 || vo.Cd_UFCob != 0
        || !BOModulo::RetiraCaracteresNaoNumericos(vo.Cd_EpCob).isEmpty())
        return;
    vo.Cd_UFCob = vo.Cd_UF;
    vo.Cd_CidadeCob = vo.Cd_Cidade;
    vo.setCd_LogradouroCob(vo.Cd_Logradouro());
    vo.setCd_BairroCob(vo.Cd_Bairro());
    vo.No_ImovelCob = vo.No_Imovel;
    vo.Ds_ComplementoCob = vo.Ds_Complemento;
    vo.Cd_EpCob = vo.Cd_Ep;
}

namespace {

// One address, main or billing, as its rules read it: the codes and the
// cities of its street and district.
struct Endereco {
    // Filled by position in regrasDoEndereco and regrasDaCobranca. The five codes share one type,
    // so a change of order here compiles without complaint and swaps their meaning there. The two
    // cities looked up are 0 when there is no street or district code.
    int32_t cidade, logradouro, cidadeDoLogradouro, bairro, cidadeDoBairro;
    QString cep;
};

// Also filled by position, with members all of one type: a text put in the wrong place shows up
// only as a wrong message.
struct TextosDoEndereco {
    QString semCidade, logradouroFora, semLogradouro, bairroFora, semBairro, cepInvalido, semCep;
};

// The city, street, district and CEP rules of one address; whether any failed.
bool regrasDeUmEndereco(FalhasDeValidacao& falhas, const Endereco& e, const TextosDoEndereco& t, bool permissao)
{
    // The total so far, so that failures of earlier rules do not count for this address. With 3
    // before and 5 after, the result is true; with 3 and 3 it is false.
    const uint8_t antes = falhas.quantidade();
    const QString cep = BOModulo::RetiraCaracteresNaoNumericos(e.cep);
    falhas.se(e.cidade == 0, t.semCidade);
    // Checked with or without payment permission, but only when there is a street code. A street
    // of city 7 on an address in city 9 fails. The district follows the same rule below.
    falhas.se(e.logradouro != 0 && e.cidadeDoLogradouro != e.cidade, t.logradouroFora);
    falhas.se(e.logradouro == 0 && permissao, t.semLogradouro);
    falhas.se(e.bairro != 0 && e.cidadeDoBairro != e.cidade, t.bairroFora);
    falhas.se(e.bairro == 0 && permissao, t.semBairro);
    // The length is that of the digits alone: 12345-678 leaves 8 and passes, 1234-567 leaves 7 and
    // fails. Without payment permission neither a short CEP nor an empty one is a failure.
    falhas.se(!cep.isEmpty() && cep.size() != 8 && permissao, t.cepInvalido);
    falhas.se(cep.isEmpty() && permissao, t.semCep);
    return falhas.quantidade() != antes;
}

}  // namespace

// The district and street objects are asked only for a code that is not 0,
// so each is read at most once per code.
void BOCliente::regrasDoEndereco(FalhasDeValidacao& falhas) const
{
    const VOCliente& vo = ObVO();
    falhas.se(vo.Cd_UF == 0, QStringLiteral(") Não foi informado a UF (Unidade da Federação)"));
    const Endereco principal{vo.Cd_Cidade, vo.Cd_Logradouro(),
                             vo.Cd_Logradouro() != 0 ? ObBOLogradouro().ObVO().Cd_Cidade() : 0, vo.Cd_Bairro(),
                             vo.Cd_Bairro() != 0 ? ObBOBairro().ObVO().Cd_Cidade() : 0, vo.Cd_Ep};
    regrasDeUmEndereco(falhas, principal,
                       {QStringLiteral(") Não foi informado a cidade"),
                        QStringLiteral(") O logradouro não está localizado na cidade informada"),
                        QStringLiteral(") Não foi informado o logradouro"),
                        QStringLiteral(") O bairro não está localizado na cidade informada"),
                        QStringLiteral(") Não foi informado o bairro"), QStringLiteral(") CEP inválido"),
                        QStringLiteral(") Não foi informado o CEP")},
                       permissaoDePagamento());
}

bool BOCliente::regrasDaCobranca(FalhasDeValidacao& falhas) const
{
    const VOCliente& vo = ObVO();
    falhas.se(vo.Cd_UFCob == 0, QStringLiteral(") Não foi informado a UF de cobrança (Unidade da Federação)"));
    const Endereco cobranca{vo.Cd_CidadeCob, vo.Cd_LogradouroCob(),
                            vo.Cd_LogradouroCob() != 0 ? ObBOLogradouroCob().ObVO().Cd_Cidade() : 0,
                            vo.Cd_BairroCob(), vo.Cd_BairroCob() != 0 ? ObBOBairroCob().ObVO().Cd_Cidade() : 0,
                            vo.Cd_EpCob};
    return regrasDeUmEndereco(
        falhas, cobranca,
        {QStringLiteral(") Não foi informado a cidade de conbrança"),
         QStringLiteral(") O logradouro de cobrança não está localizado na cidade informada"),
         QStringLiteral(") Não foi informado o logradouro de cobrança"),
         QStringLiteral(") O bairro de cobrança não está localizado na cidade informada"),
         QStringLiteral(") Não foi informado o bairro de cobrança"), QStringLiteral(") CEP de cobrança inválido "),
         QStringLiteral(") Não foi informado o CEP de cobrança")},
        permissaoDePagamento());
}

// Checked against the state of the customer's city.
void BOCliente::regraDaInscricaoEstadual(FalhasDeValidacao& falhas) const
{
    // The state's abbreviation is passed as a callable, so the city and its state are read only if
    // the check asks for them. It comes from the city's own state and not from the customer's
    // Cd_UF.
    falhas.se(!BOModulo::inscricaoDaEmpresaConfere(ObVO().Cd_IEstRg,
                                                   [&] { return ObBOCidade().ObBOUF().ObVO().Ds_SiglaUF; }),
              QStringLiteral(") A Inscrição estadual não foi informada, ou está inconsistente"));
}

bool BOCliente::ClienteCadastrado()
{
    // Consultar reports a customer it cannot give by raising, so the answer rests on whether an
    // Erro comes out. Each Erro becomes false, a failed validation for lack of a code and document
    // included.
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
        // Comes before the connection is opened, so a query without a key is refused without using
        // one.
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
        // All the reasons are gathered before refusing, so that the user sees them together. With
        // signed coupons off and no payment code, the message is the error's description followed
        // by both reasons, separated by commas and closed by a full stop.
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
        // The only value returned: a refusal reaches the caller as an error and never as false.
        return true;
    });
}

bool BOCliente::concederPrazo(const QDateTime& Dt_Prazo)
{
    return protegido("concederPrazo", [&] { return dal().concederPrazo(Dt_Prazo); });
}

bool BOCliente::atualizarDebito(const QDateTime& Dt_Atualizacao)
{
    return protegido("atualizarDebito", [&] {
        // The days without interest are a setting of the user company and not of the customer.
        return dal().atualizarDebito(Dt_Atualizacao, sistema().ObBOEmpresaUsuaria().ObVO().Qt_DiasSemCobrarJuros);
    });
}

bool BOCliente::AtualizarPrecoCondicaoEspecial()
{
    return protegido("AtualizarPrecoCondicaoEspecial", [&] { return dal().AtualizarPrecoCondicaoEspecial(); });
}

QDateTime BOCliente::PegaDataProximoFaturamento()
{
    return protegido("PegaDataProximoFaturamento", [&] {
        // Held open around the whole calculation, which reads the customer and then his payment
        // terms.
        ConexaoAberta conexao(sistema().ObVO(), rotuloFaturamento);
        const QDateTime data = dataDoProximoFaturamento();
        conexao.fechar();
        return data;
    });
}

QDateTime BOCliente::dataDoProximoFaturamento()
{
    // Read first, because the payment code it brings selects the terms below.
    Consultar(true, false);
    // Reset first: a period column left Null in the row must not keep the
    // period of terms read before.
    VOConPag& conPag = m_conPag->ObVO();
    conPag.Default();
    // The system's company, whereas AtualizarConPag uses the customer's. Should the two differ,
    // the next ObBOConPag() finds the terms stale and reads them again.
    conPag.Cd_PessoaUsuaria = sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    conPag.Cd_ConPag = ObVO().Cd_Pag();
    // Called on the held object directly: ObBOConPag() would skip the read when the code is
    // unchanged, and here the terms are wanted fresh.
    m_conPag->Consultar(false);

    const QDate hoje = Relogio::atual().agora().date();
    QString tipo;
    int dia = 0;
    // Decides the scale on which today is compared with the periods: type 2 uses the day of the
    // month, type 1 the weekday from 1 to 7. Any other type has no invoicing date and gives the
    // zero date.
    if (conPag.No_TipoFaturamento == 2) {
        tipo = QStringLiteral("D");
        dia = hoje.day();
    } else if (conPag.No_TipoFaturamento == 1) {
        tipo = QStringLiteral("S");
        dia = diaDaSemana(hoje);
    } else {
        return Data::zero();
    }
    // The three arrays run in parallel: one index gives the first day, the last day and the
    // closing day of the same period.
    const std::array<uint8_t, 5> de = {conPag.Qt_De1, conPag.Qt_De2, conPag.Qt_De3, conPag.Qt_De4, conPag.Qt_De5};
    const std::array<uint8_t, 5> a = {conPag.Qt_A1, conPag.Qt_A2, conPag.Qt_A3, conPag.Qt_A4, conPag.Qt_A5};
    const std::array<uint8_t, 5> fechamento = {conPag.Qt_Fechamento1, conPag.Qt_Fechamento2,
                                               conPag.Qt_Fechamento3, conPag.Qt_Fechamento4,
                                               conPag.Qt_Fechamento5};
    // The last period holding today wins.
    for (size_t n = de.size(); n-- > 0;) {
        // Both ends belong to the period. One left at 0 to 0 never matches, as today is at least
        // 1. With periods 1 to 15 and 10 to 20 and today the 12th, the second is met first in this
        // backward walk, so its end and closing day are used.
        if (de[n] <= dia && dia <= a[n])
            return EncontrarDataFaturamento(hoje, a[n], fechamento[n], tipo);
    }
    // Today lies in none of the five periods.
    return Data::zero();
}

// Works in two walks: from today to the end of the period, then from the day after that to the
// closing day. The result is at midnight. On the monthly scale, from 12 March with end 15 and
// closing 20, the first walk ends on 15 March and the second on 20 March.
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
            // The loop stops one day too far, so one day is taken back. From 25 April with limit
            // 31 it stops on 1 May, which gives 30 April; a closing day of 5 is then sought from 1
            // May and gives 5 May.
            return d.addDays(-1);
        };
        const QDate fimDoPeriodo = ateODia(hoje, fim);
        return meiaNoite(ateODia(fimDoPeriodo.addDays(1), fechamento));
    }
    if (tipo == QLatin1String("S")) {
        // A day number no weekday has ends the walk after a week with no date.
        const auto proximo = [](const QDate& inicio, int dia) {
            // Seven days in a row hold each weekday once. The starting day itself counts, so when
            // today is the period's last weekday the period ends today.
            for (int i = 0; i < 7; ++i) {
                if (diaDaSemana(inicio.addDays(i)) == dia)
                    return inicio.addDays(i);
            }
            return QDate();
        };
        const QDate fimDoPeriodo = proximo(hoje, fim);
        // Starts on the day after, so the closing never falls on the period's last day. From a
        // Wednesday with end 6 and closing 2, the period ends on Friday and closes on the Monday
        // after it. With 6 for both, the closing is the Friday one week later.
        const QDate fechamentoData = fimDoPeriodo.isValid() ? proximo(fimDoPeriodo.addDays(1), fechamento) : QDate();
        return fechamentoData.isValid() ? meiaNoite(fechamentoData) : Data::zero();
    }
    // dataDoProximoFaturamento passes only D or S; another letter gives the zero date.
    return Data::zero();
}

bool BOCliente::CnpjOuCpfCadastradoComoCliente()
{
    return cnpjOuCpfNoPapel("CnpjOuCpfCadastradoComoCliente", &DALCliente::CnpjOuCpfCadastradoComoCliente);
}

bool BOCliente::VendaDeProdutoPermitida(int32_t Cd_Produto, const Currency& Qt_Unidade, const QString& Id_Empenho)
{
    return naConexao("VendaDeProdutoPermitida", [&] {
        // Only the path by commitment looks at the quantity and at Id_Empenho. It refuses by
        // raising an error with the reason, while the path by restriction answers with false, so a
        // caller must be ready for both.
        switch (ObVO().No_RestricaoDeVenda) {
        case TodosDesdeQueNaoConsteProibicao:
        case SomenteItensComLiberacao: return VendaDeProdutoPermitidaControlePorRestricao(Cd_Produto);
        case AtravesDeEmpenho: return VendaDeProdutoPermitidaControlePorEmpenho(Cd_Produto, Qt_Unidade, Id_Empenho);
        // With no criterion chosen, no product may be sold to the customer.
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
            // Only a missing row is an answer here. The handler takes exceptions of every type,
            // reads the number through Erro::atual() and passes on the others unchanged.
            if (Erro::atual().numero() != ErroNumero::RegistroNaoEncontrado)
                throw;
            return ObVO().No_RestricaoDeVenda == TodosDesdeQueNaoConsteProibicao;
        }
        // When there is a row, its own flag decides, whichever of the two kinds the customer has.
        return vo.No_PermitirVenda != 0;
    });
}

bool BOCliente::VendaDeProdutoPermitidaControlePorEmpenho(int32_t Cd_Produto, const Currency& Qt_Unidade,
                                                          const QString& Id_Empenho)
{
    return protegido("VendaDeProdutoPermitidaControlePorEmpenho", [&] {
        const Currency empenhado = dal().ConsultarQtEmpenhoPendenteProduto(Cd_Produto, Id_Empenho);
        const Currency vendido = dal().ConsultarQtVendaPendenteProduto(Cd_Produto, Id_Empenho);
        // The sale being asked for counts as already sold. With 5000 committed and 3500 sold, a
        // sale of 600 passes, since 5000 covers 4100. A sale that uses up the commitment exactly
        // passes too.
        if (empenhado >= vendido + Qt_Unidade) {
            // What would be left after this sale. In the same example 900 remain, which is under
            // 1000, so the user is warned, but the sale is still allowed.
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
        // Must be tested first: with nothing committed, the next condition would hold as well and
        // speak of a commitment that does not exist. The last branch is for a part still free:
        // 5000 committed, 3500 sold and 1600 asked gives 1500 available.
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
        // A refusal leaves here as an error that carries the reason, so this method never returns
        // false.
        throw Erro(ErroNumero::RegraDeNegocio, motivo,
                   QString::fromLatin1(classe()) + QStringLiteral(".VendaDeProdutoPermitidaControlePorEmpenho"));
    });
}

// A failed update is no failure to the caller.
bool BOCliente::AlterarEmpenhosParaConcluido()
{
    // The outer wrapper also covers naConexao, so a failure to get the connection is held back
    // just like a failure of the update.
    semPropagarFalha([&] { naConexao("AlterarEmpenhosParaConcluido", [&] { dal().AlterarEmpenhosParaConcluido(); }); });
    return true;
}

db::Recordset BOCliente::rsEmpenhoPendente()
{
    return protegido("rsEmpenhoPendente", [&] {
        ConexaoAberta conexao(sistema().ObVO(), QStringLiteral("BOCliente.rsEmpenhoPendente"));
        // The caller reads the rows after the connection has been closed here, so the recordset
        // must not depend on an open one.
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
        // Without street type, street name, complement and number the result is empty, even when
        // district and city are known.
        if (tipo.isEmpty() && rua.isEmpty() && complemento.isEmpty() && vo.No_Imovel == 0)
            return QString();
        QString endereco;
        // Puts the separator after the part. Type R, street Flores, number 120 and complement Ap 2
        // build R.Flores, 120 Ap 2 and the calls of juntar then add the district Centro, the city
        // Recife and the state PE to give R.Flores, 120 Ap 2-Centro-Recife/PE.
        const auto depois = [&endereco](const QString& parte, const char* separador) {
            endereco += parte;
            if (!endereco.isEmpty())
                endereco += QLatin1String(separador);
        };
        depois(tipo, ".");
        depois(rua, ", ");
        depois(FormatoBR::numero(double(vo.No_Imovel), QStringLiteral("###,###,###")), " ");
        endereco += complemento;
        // Puts the separator before the part and skips an empty part altogether, so an address
        // without a district does not get two dashes in a row.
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

bool BOCliente::ImportarCartoesCliente(const QString& Ds_Path,
                                       TipoLayOutArqImpConvCartCliente No_LayOutArqImpCartoes)
{
    return protegido("ImportarCartoesCliente", [&] {
        // Only the CALU layout has an importer; each other value is refused before anything is
        // read.
        if (No_LayOutArqImpCartoes != TipoLayOutCALU)
            lancarRecusa(ErroNumero::RegraDeNegocio, "BOCliente", "ImportarCartoesCliente",
                         QStringLiteral("Não foi configurado o tipo de cartão utilizado por esse cliente"));
        return ImportarCartoesCALU(Ds_Path);
    });
}

bool BOCliente::ImportarCartoesCALU(const QString& Ds_Path)
{
    BOCartao cartao;
    BOTipoCartaoCliente vinculo;
    cartao.setObBOSistema(ObBOSistema());
    vinculo.setObBOSistema(ObBOSistema());
    return naConexao("ImportarCartoesCALU", [&] {
        // Asked before the file is touched: a customer linked to none of the card types 1 to 4 has
        // nothing to import.
        if (tiposVinculados(vinculo) == 0)
            lancarRecusa(ErroNumero::RegraDeNegocio, "BOCliente", "ImportarCartoesCALU",
                         QStringLiteral("Esse tipo de cartão não está configurado para este cliente"));
        // An empty path names no file.
        if (!Ds_Path.isEmpty() && QFileInfo::exists(Ds_Path))
            importarArquivo(Ds_Path, cartao, vinculo);
        // Also the answer when the path is empty or names no existing file; nothing is imported
        // then.
        return true;
    });
}

int BOCliente::tiposVinculados(BOTipoCartaoCliente& vinculo) const
{
    int vinculados = 0;
    for (int32_t tipo = 1; tipo <= 4; ++tipo) {
        vinculo.ObVO().Cd_PessoaUsuaria = empresaUsuaria(ObBOSistema());
        vinculo.ObVO().Cd_TipoCartao = tipo;
        vinculo.Consultar(false);
        // A type counts only when its link names this customer. The caller needs to know just
        // whether the count is 0.
        if (vinculo.ObVO().Cd_Cliente == ObVO().Cd_Cliente())
            ++vinculados;
    }
    return vinculados;
}

namespace {

// The window before a line is read: the 128-byte blocks read so far plus
// one, of the file's blocks, and the cards done.
void mostrarAndamento(Andamento& janela, float blocos, int processados, int ignorados)
{
    const QString formato = QStringLiteral("###,###,##0");
    const float Max = janela.ProgressoMax();
    // The block being read can lie past the file's size in blocks, so the bar is held at its
    // maximum. A file of 300 bytes has a maximum of about 2.34; after 256 bytes blocos is 3 and
    // the bar gets 2.34.
    janela.setProgressoValue(std::min(blocos, Max));
    janela.setAcao(QStringLiteral("Importando cartões, Bytes processados:") + FormatoBR::numero(blocos, formato)
                   + QStringLiteral(" de ") + FormatoBR::numero(Max, formato) + QStringLiteral("\rCartões Processados:")
                   + FormatoBR::numero(processados, formato) + QStringLiteral(", Cartões Ignorados:")
                   + FormatoBR::numero(ignorados, formato));
    janela.setPercentual(FormatoBR::numero(double(blocos) / Max * 100, QStringLiteral("#0.0")) + QStringLiteral(" %"));
    Relogio::atual().cederInterface();
    janela.Refresh();
}

}  // namespace

void BOCliente::importarArquivo(const QString& Ds_Path, BOCartao& cartao, BOTipoCartaoCliente& vinculo)
{
    std::unique_ptr<Andamento> janela = Andamento::criar();
    janela->setCaption(QStringLiteral("Importação de cartões"));
    janela->Play();
    Relogio::atual().cederInterface();
    janela->Refresh();
    ArquivoCalu arquivo(Ds_Path);
    janela->Show();
    // Hides the window on every way out from here, including when a line raises an error.
    const auto fecharJanela = qScopeGuard([&] { janela->Hide(); });
    // Measured in blocks of 128 bytes, the same unit in which the progress is reported below, and
    // kept as a fraction.
    janela->setProgressoMax(float(arquivo.tamanho()) / 128);
    int processados = 0;
    int ignorados = 0;
    while (!arquivo.fim()) {
        mostrarAndamento(*janela, float(arquivo.bytesLidos() / 128 + 1), processados, ignorados);
        const QByteArray linha = arquivo.proximaLinha();
        try {
            if (importarLinha(linha, cartao, vinculo))
                ++processados;
            else
                ++ignorados;
        } catch (Erro& e) {
            // The error is caught by reference, so the changed description travels on with the
            // rethrow and tells the user which line stopped the import. The first line that raises
            // ends the loop; nothing here undoes the cards saved before it.
            e.setDescricao(e.descricao() + QStringLiteral("\rLinha do arquivo: ") + QString::number(arquivo.numeroDaLinha()));
            throw;
        }
    }
}

bool BOCliente::importarLinha(const QByteArray& linha, BOCartao& cartao, BOTipoCartaoCliente& vinculo)
{
    const LinhaCalu campos = ArquivoCalu::campos(linha);
    const int32_t empresa = empresaUsuaria(ObBOSistema());
    VOCartao& vo = cartao.ObVO();
    // The same card record serves each line of the file, so each field a line brings must be
    // assigned every time, or the value of the previous card would stay.
    vo.Cd_PessoaUsuaria = empresa;
    vo.Cd_TipoCartao = campos.Cd_TipoCartao;
    vo.Cd_Cartao = campos.Cd_Cartao;
    vo.Nm_Pessoa = campos.Nm_Pessoa;
    vo.Cd_IEstRg = campos.Cd_IEstRg;
    vo.Cd_CnpjCpf = campos.Cd_CnpjCpf;
    vo.Cd_Cliente = ObVO().Cd_Cliente();
    // Told apart by the length of the text with its mask: a CPF written as 000.000.000-00 has 14
    // characters, while a CNPJ written as 00.000.000/0000-00 has 18.
    vo.No_TipoPessoa = campos.Cd_CnpjCpf.size() > 14 ? Tp_PessoaJuridica : Tp_PessoaFisica;
    VOTipoCartaoCliente& doTipo = vinculo.ObVO();
    // The link object is shared by all the lines, so it is read again only when the line's card
    // type differs from the one it holds.
    if (doTipo.Cd_TipoCartao != vo.Cd_TipoCartao) {
        doTipo.Cd_PessoaUsuaria = empresa;
        doTipo.Cd_TipoCartao = vo.Cd_TipoCartao;
        vinculo.Consultar(false);
    }
    // A card whose type is not linked to this customer is not saved. The caller counts it as
    // ignored and goes on with the next line.
    if (doTipo.Cd_Cliente != vo.Cd_Cliente)
        return false;
    // A connection held too long is refused here, before the save.
    abrirConexao("ImportarCartoesCALU");
    cartao.Salvar();
    return true;
}
