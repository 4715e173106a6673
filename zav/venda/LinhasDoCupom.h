#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class BOCupomFiscal;
class ImpressoraFiscal;
class VOCupomFiscal;
class VOCliente;

// The fixed-width lines shared by the coupon's closing text and the credit
// voucher. The printer takes one string and breaks it every W characters,
// W being the driver's column count read when the object is made; so every
// line is exactly W wide and carries no separator. The two paper forms the
// layout knows are 48 and 43 columns; the lines drawn only for them are
// asked through formaConhecida(). The named lines come fitted to W.
class LinhasDoCupom {
public:
    // Vl_LimCredRes is the text of the sale screen's available-credit box.
    LinhasDoCupom(BOCupomFiscal& cupom, ImpressoraFiscal& impressora, QString Vl_LimCredRes);

    int16_t colunas() const { return m_colunas; }
    bool formaConhecida() const { return m_colunas == 43 || m_colunas == 48; }

    // The text trimmed, then cut or padded to the width with the fill's
    // first character: alinhamento 0 left, 1 right, 2 centred.
    static QString ajustado(QString texto, int16_t largura, const QString& preenchimento = QStringLiteral(" "),
                            int32_t alinhamento = 0);
    QString linha(const QString& texto) const { return ajustado(texto, m_colunas); }
    QString regua() const { return ajustado(QStringLiteral("-"), m_colunas, QStringLiteral("-")); }
    QString emBranco() const { return QString(m_colunas, u' '); }
    QString centrada(const QString& texto) const { return ajustado(texto, m_colunas, QStringLiteral(" "), 2); }

    // "ID./SALDO..: " with the sale's identification and the credit left
    // after this coupon, or "/S.LIMITE" when the box holds no amount.
    QString saldo() const;
    // The customer's extra coupon field, its label dotted to 11.
    QString campoExtra() const;
    // Plate (the extra field when its label names a plate) and odometer
    // zero-filled to eight.
    QString veiculo() const;
    // The plate cut to 8, the gap of the paper's form, the odometer as given.
    QString placaEHodometro(const QString& placa, const QString& hodometro) const;
    // Cashier and seller codes, and the due date.
    QString funcionariosEVencimento() const;
    // The debtor's sentence split at the paper's width.
    QStringList reconhecimentoDaDivida() const;
    // The two name lines of an agreement-card sale: who the card type
    // prints as the customer, then the other party.
    QStringList nomesDoCartao() const;
    // The label, the code zero-filled to six, "-" and the name fitted to 28.
    static QString codigoENome(const QString& rotulo, int32_t codigo, const QString& nome);

    BOCupomFiscal& cupom() const { return m_cupom; }
    VOCupomFiscal& registro() const;
    VOCliente& cliente() const;
    QString nomeDoTitular() const;
    // The station sells fuel and the paper is of a known form.
    bool mostraVeiculo() const;

private:
    BOCupomFiscal& m_cupom;
    int16_t m_colunas;
    QString m_limite;
};
