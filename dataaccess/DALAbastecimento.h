#pragma once

#include "DAL.h"
#include "VOAbastecimento.h"

namespace db {
class Recordset;
}

// The dispensings of the user company; the code is generated. Without the
// code a read or an update finds its row by the nozzle's address and the
// closing totaliser reading, to the two decimals the record keeps.
class DALAbastecimento : public DAL<VOAbastecimento> {
public:
    DALAbastecimento();

    // Exactly one coupon item carries the dispensing's code: true. None:
    // 0x80040660. More than one: the dispensing is marked settled and
    // 0x8004026F raised.
    bool ConferirBaixa();
    // Marks the dispensing of the record's code settled, whether or not it
    // has a row.
    bool BaixarAbastecimento();
    // Inserts the record as it stands, its code and company included (a zero
    // stays zero): the litres are total over price, cut to single precision;
    // the texts are cut to their columns, an empty vehicle or CMC7 is Null.
    void Incluir() override;
    // The oldest pending dispensing this computer sells by itself: marked for
    // the automatic sale (or, when the company says so, older than its
    // waiting time), at a nozzle of the company naming this computer, in a
    // shift whose employee's user may issue coupons. At most one row, with
    // Cd_Usuario, Cd_Funcionario and Cd_Bomba; detached. Brackets its own
    // connection.
    db::Recordset ConsultarProximoAbastecimentosBaixaAutomatica();

protected:
    // Inside a transaction the row is read locked, so that two stations
    // settling the same dispensing take turns and the second one sees it
    // settled.
    db::Recordset abrirDaChave(const QStringList& chave) const override;
    // The closing totaliser reading is compared at two decimals.
    db::Recordset abrirPelaChave(const QString& tabela, const QStringList& chave, const QString& fim) const override;

private:
    QString instrucaoInsert() const;
    QString instrucaoBaixa() const;
};
