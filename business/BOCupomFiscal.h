#pragma once

#include "DALCupomFiscal.h"
#include "Enumeracoes.h"
#include "ErrosMelvane.h"
#include "EventosDeRegistro.h"

#include <QMetaObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class BOCaixa;
class BOCliente;
class BOContaAReceber;
class BOFuncionario;
class BOIdentificacaoDoCliente;
class BOItemCupomFiscal;
class BONotaSaida;
class BOProduto;
class BORecebimento;
class BORecebimentos;
class BOSistema;
class BOVeiculo;
class BOVendaCartaoPorCupomFiscal;
class Currency;
class FalhasDeValidacao;
class QDateTime;
class VOCupomFiscal;

// One fiscal coupon and the sale around it: its record and data access, the
// twelve related objects the sale reads (each reloaded on its getter when the
// coupon's key no longer matches it), the relay of the item's record events
// into the totals-current mark and of the receipt's messages to the screen.
// The caller hands in the system object before any other call and holds the
// connection open around the record operations.
class BOCupomFiscal : public EventosDeRegistro {
public:
    using Recordset = DALCupomFiscal::Recordset;

    BOCupomFiscal();
    ~BOCupomFiscal() override;
    BOCupomFiscal(const BOCupomFiscal&) = delete;
    BOCupomFiscal& operator=(const BOCupomFiscal&) = delete;

    BOSistema* ObBOSistema() const { return m_sistema; }
    // Hands the system record to the data access and the system object to
    // every related object.
    void setObBOSistema(BOSistema* sistema);

    // The coupon's checks for the edit type, all failures in one 0x80040661;
    // a closed day is refused first unless billing or querying. Brings the
    // totals up to date for every edit type but query and delete.
    bool Validar(Tp_EdicaoEnum No_TipoEdicao = Tp_EdicaoOmitido, bool Ic_Faturando = false,
                 bool Ic_ImportandoDados = false);

    // The record, shared with the data access; a new one is listened to for
    // its discount changes. Replacing it leaves the totals mark as it was.
    VOCupomFiscal& ObVO() const { return *m_vo; }
    std::shared_ptr<VOCupomFiscal> ObVOCompartilhado() const { return m_vo; }
    void setObVO(std::shared_ptr<VOCupomFiscal> vo);

    // ---- Related objects ----
    // Getters with a refresher read the related row again only when its key
    // (or the user company) differs from the coupon's; a key naming no row
    // leaves the object at its defaults. Setters only replace the held
    // object, but the customer's and the vehicle's also copy their code into
    // the coupon.
    BOCliente& ObBOCliente() const;
    void setObBOCliente(std::shared_ptr<BOCliente> cliente);
    BOVendaCartaoPorCupomFiscal& ObBOVendaCartaoPorCupomFiscal() const;
    void setObBOVendaCartaoPorCupomFiscal(std::shared_ptr<BOVendaCartaoPorCupomFiscal> venda);
    BOVeiculo& ObBOVeiculo() const;
    void setObBOVeiculo(std::shared_ptr<BOVeiculo> veiculo);
    BOFuncionario& ObBOFuncionario() const;
    void setObBOFuncionario(std::shared_ptr<BOFuncionario> funcionario);
    BOFuncionario& ObBOVendedor() const;
    void setObBOVendedor(std::shared_ptr<BOFuncionario> vendedor);
    BOContaAReceber& ObBOContaAReceber() const;
    void setObBOContaAReceber(std::shared_ptr<BOContaAReceber> conta);
    BONotaSaida& ObBONotaSaida() const;
    void setObBONotaSaida(std::shared_ptr<BONotaSaida> nota);
    BOCaixa& ObBOCaixa() const;
    void setObBOCaixa(std::shared_ptr<BOCaixa> caixa);
    // The item under work, never reloaded; its record events clear the
    // totals-current mark.
    BOItemCupomFiscal& ObBOItemCupomFiscal() const { return *m_item; }
    void setObBOItemCupomFiscal(std::shared_ptr<BOItemCupomFiscal> item);
    // The receipt under work, never reloaded; its messages are raised again
    // by the coupon.
    BORecebimento& ObBORecebimento() const { return *m_recebimento; }
    std::shared_ptr<BORecebimento> ObBORecebimentoCompartilhado() const { return m_recebimento; }
    void setObBORecebimento(std::shared_ptr<BORecebimento> recebimento);
    BORecebimentos& ObBORecebimentos() const { return *m_recebimentos; }
    void setObBORecebimentos(std::shared_ptr<BORecebimentos> recebimentos);
    // Read again at every get, by the coupon's customer and extra field.
    BOIdentificacaoDoCliente& ObBOIdentificacaoDoCliente() const;
    void setObBOIdentificacaoDoCliente(std::shared_ptr<BOIdentificacaoDoCliente> identificacao);

    // ---- Record operations (on the caller's connection) ----
    bool Excluir();
    // The printer's last coupon of a movement day, whichever calendar day
    // it was issued on.
    bool ConsultarUltimo(const QDateTime& Dt_Movimento);
    VOCupomFiscal& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false);
    // The record's printer and number in a movement day, read as Consultar
    // reads it: issued on that day or past its midnight.
    VOCupomFiscal& ConsultarNoMovimento(const QDateTime& Dt_Movimento);
    void Salvar(bool Ic_GerarNotaFiscalSeOTipoDoCupomExigir = false, bool Ic_ImportandoDados = false);
    void Alterar(bool Ic_GerarNotaFiscalSeOTipoDoCupomExigir = false, bool Ic_Salvando = false,
                 bool Ic_FaturandoCupom = false, bool Ic_ImportandoDados = false);
    void Incluir(bool Ic_GerarNotaFiscalSeOTipoDoCupomExigir = true, bool Ic_ImportandoDados = false);

    // ---- The sale ----
    // Stores the change of sale condition held in the record against the
    // stored coupon, with the matching receipt movement.
    void Ajustar();
    // Whether a credit sale may go on; Vl_LimiteDisponivel receives the limit
    // compared (left as passed when no limit is checked).
    bool VendaEstaLiberada(Currency& Vl_LimiteDisponivel);
    // Sells the item held in ObBOItemCupomFiscal.
    bool VenderItem(bool Ic_BloquearVendaQuandoCardexForNegativo = true);
    // The coupon's totals from its item rows, unless they are current.
    bool AtualizarSomaDosItens(TipoConsultaItensEnum Tp_Consulta = TodosItens, bool Ic_ObrigatorioRefreshBd = false);

    // ---- Items, receipts and dispensings ----
    Recordset rsItens();
    // The cached item rows read again at their next use, as after a
    // rollback that undid what they show.
    void setIc_adoRsItensAtualizado(bool valor);
    Recordset adorsItens();
    db::Recordset adorsRecebimentos();
    Currency ConsultarTotalRecebimentos();
    db::Recordset rsAbastecimentos();
    // Deletes every item through a private item object, reversing its
    // write-offs; false as soon as one is refused.
    bool ExcluirItens();
    // Deletes one item through the coupon's own item object and recomputes
    // the totals from the database.
    bool ExcluirItem(uint8_t No_Item);
    bool ExcluirRecebimentos();

    // ---- Billing and due dates ----
    void VerificarFaturamentoEVencimento();
    // The closing and due dates a concluded sale takes: by the customer's
    // payment terms on credit by agreement card or by plate, the issue date
    // under every other condition (credit by requisition among them).
    void DefinirFechamentoEVencimento();
    void EncontrarDataFaturamentoEVencimento(const QDateTime& Dt_Emissao, uint8_t No_ultimoDiaPeriodo,
                                             uint8_t No_DiaFaturamento, const QString& Tp_Fechamento,
                                             uint8_t No_DiaVencimento);

    // ---- Queries for invoicing and invoice marks ----
    db::Recordset Rs_CuponsNaoConcluidos(const QDateTime& Dt_UltimoMovimento, int32_t No_Impressora);
    db::Recordset ItensPeloKardexRs(const QString& inCd_LancamentoCardex);
    db::Recordset ItensPeloKardexSomadosPorProdutoRs(const QString& inCd_LancamentoCardex);
    db::Recordset CuponsSemEmissaoDeNfRs(int32_t Cd_PessoaUsuaria, int32_t Cd_Produto,
                                         const QDateTime& Dt_EmissaoInicial, const QDateTime& Dt_EmissaoFinal,
                                         const Currency& Qt_UnidadeInicial, const Currency& Qt_UnidadeFinal,
                                         const Currency& Vl_UnitVenda, int32_t Cd_Cliente, int32_t Cd_TipoRecebimento,
                                         int32_t Qt_Recebimento);
    db::Recordset ObterItensPeloCodigoAbastecimento(const QString& InCd_Abastecimento);
    // Each coupon of those dispensings takes the invoice number; one that
    // already holds an invoice is refused (0x80040660) and the caller's
    // transaction rolls the whole issue back.
    void AssociarCupomANotaFiscalPeloCodigoAbastecimento(int32_t No_Nota, const QString& InCd_Abastecimento);
    // Marks the stored row invoiced; the record in memory is left as it is.
    void AlterarParaFaturado(int32_t Cd_ContaAReceber, const QDateTime& Dt_EfeFechamento,
                             int32_t Cd_FuncionarioEfeFechamento, const QDateTime& Dt_Vencimento,
                             const QDateTime& Dt_Fechamento);

    // ---- End of the sale ----
    // Kilometres per litre since the vehicle's previous reading, on every
    // item of the coupon (0 when it cannot be worked out).
    void CalcularConsumo();
    // Whether the coupon's agreement-card sale is authorised, asked of its
    // card sale every time (an approval already given is noted in the card
    // log, not taken as the answer).
    bool VendaCartaoConvenioAutorizada();
    // The coupon's dispensings as one text laid out in lines of Qt_Colunas
    // characters (no line breaks); empty when there is none.
    QString ObterRelacaoAbastecimentos(int16_t Qt_Colunas);

private:
    friend class VendaDeItem;
    friend class LiberacaoDeVenda;
    friend class FaturamentoDoCupom;
    friend class NotaDoCupom;
    friend class RegistroDoCupom;
    friend class AjusteDoCupom;

    // The body of member `membro` under the family's error handler.
    template <class F> auto protegido(const char* membro, F&& corpo) -> decltype(corpo())
    {
        return protegerMembroBO(m_sistema, "BOCupomFiscal", membro, std::forward<F>(corpo));
    }
    // The same inside the connection bracket labelled with the member.
    template <class F> auto naConexao(const char* membro, F&& corpo) -> decltype(corpo())
    {
        return protegido(membro, [&] {
            abrirConexao(membro);
            auto resultado = corpo();
            fecharConexao(membro);
            return resultado;
        });
    }
    // BOSistema's bracket under "BOCupomFiscal.<membro>".
    void abrirConexao(const char* membro) const;
    void fecharConexao(const char* membro) const;
    BOSistema& sistema() const;
    DALCupomFiscal& dal() const { return *m_dal; }
    // Related objects as held, without their refresh.
    BOCliente& clienteMantido() const { return *m_cliente; }
    BONotaSaida& notaMantida() const { return *m_nota; }
    BOVendaCartaoPorCupomFiscal& vendaCartaoMantida() const { return *m_vendaCartao; }

    void seguirRegistro();
    void seguirItem();
    void seguirRecebimento();
    void mObVO_mudouDescontoCF() { m_totaisAtualizados = false; }
    void mObBOItemCupomFiscal_RegistroMudou() { m_totaisAtualizados = false; }

    void AtualizarCliente() const;
    void AtualizarVeiculo() const;
    void AtualizarFuncionario() const;
    void AtualizarVendedor() const;
    void AtualizarContaAReceber() const;
    void AtualizarNotaSaida() const;
    void AtualizarCaixa() const;
    void AtualizarVendaCartaoPorCupomFiscal() const;
    void AtualizarIdentificacaoDoCliente() const;

    // Validation
    void verificarDiaFechado(Tp_EdicaoEnum No_TipoEdicao, bool Ic_Faturando);
    void regrasDeGravacao(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao, bool Ic_ImportandoDados);
    void regrasDosTotais(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao, bool Ic_ImportandoDados,
                         const Currency& recebido);
    void regrasDoCampoExtra(FalhasDeValidacao& falhas);
    void regrasDoFaturamento(FalhasDeValidacao& falhas);

    // Totals
    void somarItem(db::Recordset& item, const std::function<uint8_t(int32_t)>& tributacaoIcms);

    // The sale's private steps
    bool LimiteDisponivelSuficiente(Currency& Vl_LimiteDisponivel);
    bool RecebimentosLiberados();
    void VerificarCondicaoEspecialPreco();
    void IncluirNotaFiscal();
    void IncluirItemNotaFiscal();
    void ExcluirNotaFiscal();

    BOSistema* m_sistema = nullptr;
    std::shared_ptr<VOCupomFiscal> m_vo;
    std::unique_ptr<DALCupomFiscal> m_dal;
    std::shared_ptr<BOCliente> m_cliente;
    std::shared_ptr<BOVeiculo> m_veiculo;
    std::shared_ptr<BOFuncionario> m_vendedor;
    std::shared_ptr<BOContaAReceber> m_contaAReceber;
    std::shared_ptr<BOFuncionario> m_funcionario;
    std::shared_ptr<BONotaSaida> m_nota;
    std::shared_ptr<BOCaixa> m_caixa;
    std::shared_ptr<BOItemCupomFiscal> m_item;
    std::shared_ptr<BORecebimentos> m_recebimentos;
    std::shared_ptr<BORecebimento> m_recebimento;
    std::shared_ptr<BOVendaCartaoPorCupomFiscal> m_vendaCartao;
    std::shared_ptr<BOIdentificacaoDoCliente> m_identificacao;
    int m_ouvinteDesconto = 0;
    QMetaObject::Connection m_ouvinteItem[4];
    QMetaObject::Connection m_ouvinteRecebimento[2];
    bool m_totaisAtualizados = false;
};
