#pragma once

#include "Currency.h"
#include "DALFaturamento.h"
#include "Enumeracoes.h"
#include "Recordset.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class BOCliente;
class BOContaAReceber;
class BOCupomFiscal;
class BOEmpresaUsuaria;
class BONotaSaida;
class BOSistema;
class VOContaAReceber;
class VOEmpresaUsuaria;

// The billing of customers' credit sales: a group of a customer's pending
// credit coupons (closed on one date, due on one date), or the coupons the
// user picked, become one receivable. Each billing call brackets the
// connection under "BPFaturamento.<member>" and owns one transaction begun
// under the bare member name. A failure travels up with that transaction
// still running and the connection held: the calling screen's error handler
// rolls it back, so nothing of the billing stays.
//
// A coupon is billed only while it is still pending, so two stations billing
// the same coupons never bill one twice: the later one fails with 0x80040660.
class BPFaturamento : public QObject {
    Q_OBJECT
public:
    // Where a selective billing may be stopped: its receivable inserted and
    // two of its coupons marked, inside its transaction.
    static constexpr const char* pontoDoisCuponsMarcados = "faturamento-seletivo-dois-cupons-marcados";

    BPFaturamento();
    ~BPFaturamento() override;

    BOSistema* ObBOSistema() const { return m_sistema; }
    // Required before any other call; handed on to the queries and to the
    // customer, receivable and invoice objects. Not owned.
    void setObBOSistema(BOSistema* sistema);
    BOEmpresaUsuaria& ObBOEmpresaUsuaria() const { return *m_empresa; }
    void setObBOEmpresaUsuaria(std::shared_ptr<BOEmpresaUsuaria> empresa);

    bool Validar(Tp_EdicaoEnum No_TipoEdicao);

    // The queries of the billing screens, on the caller's open connection.
    db::Recordset CuponsAFaturaRs(int32_t Cd_PessoaUsuaria, const QDateTime& Dt_Faturamento);
    db::Recordset CuponsAFaturaSeletivoRs(int32_t Cd_PessoaUsuaria, int32_t Cd_Pessoa);
    db::Recordset NotasFiscaisDoFaturamentoRs(int32_t Cd_PessoaUsuaria, int32_t Cd_ContaAReceberInicial,
                                              int32_t Cd_ContaAReceberFinal);
    db::Recordset ContaAReceberDoFaturamentoRs(int32_t Cd_PessoaUsuaria, int32_t Cd_ContaAReceberInicial,
                                               int32_t Cd_ContaAReceberFinal);

    // Bills the customer's pending coupons closed on Dt_Faturamento and due
    // on Dt_Vencimento, whose total the screen listed as Vl_Debito; the new
    // receivable's code, 0 when nothing was billed.
    int32_t Faturar(int32_t Cd_Cliente, const QDateTime& Dt_Faturamento, const QDateTime& Dt_Vencimento,
                    uint8_t Tp_ImpNf, int32_t Cd_Funcionario, const Currency& Vl_Debito);
    // Bills the chosen coupons (each holding its key and the system object)
    // under the progress window; the new receivable's code.
    int32_t FaturamentoSeletivo(int32_t Cd_Cliente, const std::vector<std::shared_ptr<BOCupomFiscal>>& ColCuponsAFaturar,
                                int32_t Cd_Funcionario);

    // Whether Faturar issues an invoice for the receivable: invoice mode 12,
    // and services go onto invoices or a coupon of the receivable sold goods.
    bool DeveraGerarNotaFiscal(uint8_t Tp_ImpNf, int32_t Cd_ContaAReceber);

signals:
    void MostrarMensagem(const QString& Ds_Mensagem, const QString& Ds_Titulo);
    void MostrarMensagemTTL(const QString& Ds_Mensagem, const QString& Ds_Titulo, int16_t Qt_SegundosTTL);

private:
    // What the chosen coupons add up to.
    struct Escolha {
        Currency total;
        QDateTime ultimoVencimento;
        QDateTime ultimoFechamento;
    };

    BOSistema& sistema() const;
    const VOEmpresaUsuaria& empresa() const;
    void lerCliente(int32_t Cd_Cliente);
    // The end of a billing call: its transaction committed when it made a
    // receivable, rolled back otherwise; its connection bracket released.
    int32_t concluir(const char* membro, int32_t codigo);
    int32_t GerarContaAReceber(int32_t Cd_Cliente, const QDateTime& Dt_Faturamento, const QDateTime& Dt_Vencimento,
                               int32_t Cd_Funcionario, const Currency& Vl_Debito);
    int32_t GerarContaAReceberSeletivo(int32_t Cd_Cliente,
                                       const std::vector<std::shared_ptr<BOCupomFiscal>>& ColCuponsAFaturar,
                                       int32_t Cd_Funcionario);
    Escolha lerEscolha(const std::vector<std::shared_ptr<BOCupomFiscal>>& ColCuponsAFaturar);
    void marcarEscolha(int32_t Cd_Cliente, const std::vector<std::shared_ptr<BOCupomFiscal>>& ColCuponsAFaturar,
                       int32_t Cd_Funcionario, const QDateTime& ultimoFechamento);
    // The invoice of the receivable just made: one line per item group of its
    // coupons, moving no stock.
    bool GerarNotaFiscalFaturamento(int32_t Cd_ContaAReceber);
    void incluirLinha(db::Recordset& grupo, int linha, bool estadual);
    // The receivable of either way, reset and filled, before its insert.
    void prepararConta(int32_t Cd_Cliente, const QDateTime& Dt_Emissao, const QDateTime& Dt_Vencimento,
                       int32_t Cd_Funcionario, const Currency& faturado);
    void datasDeCobranca(VOContaAReceber& conta);

    BOSistema* m_sistema = nullptr;
    DALFaturamento m_dal;
    std::shared_ptr<BOEmpresaUsuaria> m_empresa;
    // Read at each billing and handed to the receivable as its debtor, so
    // the receivable's block follows the customer as the billing read him.
    std::shared_ptr<BOCliente> m_cliente;
    std::unique_ptr<BOContaAReceber> m_conta;
    std::unique_ptr<BONotaSaida> m_nota;
};
