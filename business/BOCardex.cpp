/*
 * Keeps stock-ledger entries and applies new ones to the product's stock. Incluir works in a fixed
 * order: validate, draw the code, apply the stock, store the row, advance the sequence, with one
 * retry policy around each of these steps. Salvar tries Alterar first and turns to Incluir only
 * when there is no key or no row. The related product is compared with the entry's product code
 * and the system's user company at each access.
 */
#include "BOCardex.h"

#include "BOEmpresaUsuaria.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "CamposSequenciais.h"
#include "Data.h"
#include "Erro.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"
#include "RetentativaDeInclusao.h"

#include <QDateTime>

BOCardex::BOCardex() : BO("BOCardex"), m_produto(std::make_shared<BOProduto>()) {}

BOCardex::~BOCardex() = default;

void BOCardex::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_produto->setObBOSistema(sistema);
}

BOProduto& BOCardex::ObBOProduto() const
{
    BOProduto& produto = *m_produto;
    // The company is taken from the system object and not from the entry, both in the staleness
    // test and in the key of the read, so the two always agree.
    const auto empresa = [&] { return sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria(); };
    atualizarRelacionado(
        ObBOSistema(), classe(), "AtualizarProduto",
        [&] {
            return produto.ObVO().Cd_Produto != ObVO().Cd_Produto || produto.ObVO().Cd_PessoaUsuaria != empresa();
        },
        [&] {
            produto.setObBOSistema(ObBOSistema());
            // Cleared before the key is set, so that nothing of the product held before is carried
            // into the new read.
            produto.ObVO().Default();
            produto.ObVO().Cd_PessoaUsuaria = empresa();
            produto.ObVO().Cd_Produto = ObVO().Cd_Produto;
            produto.Consultar(true, true);
        },
        [] {});
    return produto;
}

void BOCardex::setObBOProduto(std::shared_ptr<BOProduto> produto)
{
    m_produto = std::move(produto);
}

// The company always; the code except on insert; a date of this century
// unless querying or deleting.
void BOCardex::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    falhas.se(ObVO().Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(No_TipoEdicao != Tp_EdicaoInclusao && ObVO().Cd_LancamentoCardex == 0,
              QStringLiteral(") É obrigatório informar o código de lançamento do kardex"));
    // A date that was never set fails as well, because QDate gives the year 0 for an invalid date.
    // 31/12/1999 is refused and 01/01/2000 passes.
    falhas.se(No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao
                  && ObVO().Dt_Emissao.date().year() < 2000,
              QStringLiteral(") É obrigatório informar data de lançamento do kardex"));
}

void BOCardex::Incluir(bool Ic_BloquearVendaQuandoEstoqueForNegativo)
{
    protegido("Incluir", [&] {
        const VOEmpresaUsuaria& empresa = sistema().ObBOEmpresaUsuaria().ObVO();
        // One counter for both kinds of error and for all the steps below. A shortage is retried
        // only while it is 0 and sets it to 1; a duplicate key is retried while the value before
        // the increment is under the limit. With a limit of 3, a shortage first leaves two retries
        // for duplicates, at 1 and at 2.
        uint8_t retentativas = 0;
        // One shortage retry (after a packaging transfer and a ledger check)
        // and the duplicate keys, each time with a fresh code.
        const auto passo = [&](const auto& executar) {
            executarComRetentativas(dal(), sistema(), executar, [&](int32_t numero) {
                if (numero == ErroNumero::EstoqueInsuficiente && retentativas == 0) {
                    retentativas = 1;
                    // The result is ignored: when the product has no transfer the ledger check
                    // still runs and the step is tried once more.
                    TransferenciaAutomaticaEmbalagem();
                    ConferirECorrigirEstoqueCardex(empresa.Dt_InicialContEstoque);
                    return true;
                }
                return numero == ErroNumero::ViolacaoIntegridade && retentativas++ < maxRetentativas;
            });
        };
        passo([&] { Validar(Tp_EdicaoInclusao); });
        passo([&] { BOModulo::atribuirValorComposSequencial(dal(), sistema()); });
        // Before the stock-control start nothing is applied or stored.
        if (ObVO().Dt_Emissao >= empresa.Dt_InicialContEstoque) {
            // Set by the stock step and read again after the row is stored, where a balance below
            // 0 starts the packaging transfer.
            float estoque = 0;
            passo([&] {
                estoque = dal().AtualizarEstoqueProduto(ObVO(), Tp_EdicaoInclusao,
                                                        Ic_BloquearVendaQuandoEstoqueForNegativo);
            });
            passo([&] { dal().Incluir(Ic_BloquearVendaQuandoEstoqueForNegativo); });
            // The sequence moves on only after the row is in, so the code drawn above is the one
            // stored.
            passo([&] { BOModulo::incrementarValorComposSequencial(dal(), sistema()); });
            if (estoque < 0)
                TransferenciaAutomaticaEmbalagem();
        }
        emit RegistroIncluido();
    });
}

void BOCardex::Alterar(bool Ic_Salvando, bool Ic_BloquearVendaQuandoEstoqueForNegativo)
{
    protegido("Alterar", [&] {
        Validar(Tp_EdicaoAlteracao);
        dal().Alterar(Ic_Salvando, Ic_BloquearVendaQuandoEstoqueForNegativo);
        emit RegistroAlterado();
    });
}

void BOCardex::Salvar(bool Ic_BloquearVendaQuandoEstoqueForNegativo)
{
    protegido("Salvar", [&] {
        bool incluir = false;
        try {
            Alterar(true, Ic_BloquearVendaQuandoEstoqueForNegativo);
        } catch (const Erro& e) {
            // Only these two errors mean that there is nothing to update. Anything else, a
            // validation failure for instance, goes on to the caller and must not end in an
            // insert.
            if (e.numero() != ErroNumero::ChaveNaoInformada && e.numero() != ErroNumero::RegistroNaoEncontrado)
                throw;
            // Only noted here, so that the insert runs after the handler has ended and its own
            // errors do not arise inside it.
            incluir = true;
        }
        if (incluir)
            Incluir(Ic_BloquearVendaQuandoEstoqueForNegativo);
        // Comes after the signal of Alterar or Incluir, so a listener to both hears two signals
        // for one save.
        emit RegistroSalvo();
    });
}

bool BOCardex::ConferirECorrigirEstoqueCardex(const QDateTime& Dt_InicialDeAtualizacao)
{
    return protegido("ConferirECorrigirEstoqueCardex", [&] {
        const QString rotulo = QStringLiteral("BOCardex.ConferirECorrigirEstoqueCardex");
        sistema().AbrirConexao(rotulo);
        // A product object of its own, so that the related product in m_produto keeps its key and
        // its fields. The company here is the entry's.
        BOProduto produto;
        produto.setObBOSistema(ObBOSistema());
        produto.ObVO().Cd_PessoaUsuaria = ObVO().Cd_PessoaUsuaria;
        produto.ObVO().Cd_Produto = ObVO().Cd_Produto;
        produto.ObVO().Ic_MostrarEstoque = true;
        produto.ConferirECorrigirEstoqueCardex(Dt_InicialDeAtualizacao);
        sistema().FecharConexao(rotulo);
        return true;
    });
}

bool BOCardex::TransferenciaAutomaticaEmbalagem()
{
    return protegido("TransferenciaAutomaticaEmbalagem", [&] {
        BOProduto& produto = ObBOProduto();
        try {
            return sistema().ObBOEmpresaUsuaria().TransferenciaAutomaticaEmbalagem(produto, ObVO().Qt_Unidade,
                                                                                  Data::zero());
        } catch (const Erro& e) {
            if (e.numero() != ErroNumero::RegistroNaoEncontrado)
                throw;
            return false;
        }
    });
}
