#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

class CupomFiscal;
namespace db {
class Recordset;
}

// One pending dispensing sold as a coupon of its own by driving the sale
// screen's steps as a cashier would: the quick sale from the pump monitor's
// dialog and the automatic sale of a dispensing released with its payment.
class BaixaDeAbastecimento {
public:
    explicit BaixaDeAbastecimento(CupomFiscal& tela);

    bool BaixaRapidaVenda(uint8_t pCd_Bomba, int32_t pCd_Abastecimento, int32_t pTp_Venda, int32_t pNo_Km,
                          const QString& pCd_Veiculo, int32_t pCd_Cliente, int32_t pCd_TipoRecebimento,
                          const QString& pCd_Cmc7Rec, const QString& pNm_IdDocumentoRec,
                          const QDateTime& pDt_Recebimento);
    bool BaixaAutomaticaVenda(db::Recordset& adoRsABaixaAutomatica);

private:
    void limparTela();
    void escolherCondicao(bool credito);
    bool recusarCupomComItens();
    // The coupon opened and the dispensing loaded as its item.
    bool venderAbastecimento(uint8_t Cd_Bomba, int32_t Cd_Abastecimento);
    void receber(int32_t Cd_TipoRecebimento);
    void escolherTipoDeRecebimento(int32_t Cd_TipoRecebimento);

    CupomFiscal& m_tela;
};
