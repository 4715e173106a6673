#pragma once

#include <QString>
#include <cstdint>
#include <initializer_list>

class Currency;
class QDateTime;
class Variant;

// One fixed-width line of a fiscal file, built field by field in layout
// order. A field never changes the line's length: texts are trimmed and cut
// or padded, and a field that cannot be written (a number wider than its
// field, a text its cleaning cannot take) is refused with 0x80040660 naming
// the record and the field, since a longer line spoils the whole file.
//
// Refusals are raised as the builder's own (" -> <classe>.<membro>, "), to
// leave through the builder's error handler.
class LinhaDeRegistro {
public:
    LinhaDeRegistro(const char* classe, const char* membro, const QString& registro);

    // Trimmed, cut to the width or padded with spaces on the right.
    LinhaDeRegistro& texto(const QString& valor, int largura);
    // Trimmed, cut to the width or padded with zeros on the left.
    LinhaDeRegistro& zeros(const QString& valor, int largura);
    // The value's digits only, then as zeros() or texto().
    LinhaDeRegistro& digitos(const QString& valor, int largura);
    LinhaDeRegistro& digitosATexto(const QString& valor, int largura);
    // The value's ASCII letters and digits only, then as texto().
    LinhaDeRegistro& alfanumerico(const QString& valor, int largura);
    // A whole number zero-padded on the left to the width; a negative one
    // would carry a minus sign beyond it, and is refused like a wide one.
    LinhaDeRegistro& numero(const char* campo, int64_t valor, int largura);
    // "yyyymmdd" and "hhmmss" of the civil value; a value that is no date
    // is written as the empty date.
    LinhaDeRegistro& data(const QDateTime& valor);
    LinhaDeRegistro& hora(const QDateTime& valor);
    LinhaDeRegistro& literal(const QString& valor);
    // The next field's column must hold a value: a Null is refused naming
    // the record and the field's positions. Writes nothing.
    LinhaDeRegistro& exigido(const Variant& valor, int largura);
    // The same check, then the value written by `campo`.
    LinhaDeRegistro& exigido(const Variant& valor, int largura,
                             LinhaDeRegistro& (LinhaDeRegistro::*campo)(const QString&, int));
    // As numero(), but a negative value keeps the width: "-" and its digits
    // zero-filled to one less.
    LinhaDeRegistro& numeroComSinal(const char* campo, int64_t valor, int largura);

    // The line, each character Windows-1252 lacks written as the code
    // page's replacement "?": one name the code page cannot hold must not
    // cost the whole file.
    QString pronta() const;

    // An amount in hundredths (cents of money, hundredths of a quantity or
    // of a rate) or thousandths, a half going to the even neighbour or away
    // from zero; a product of two amounts is worked out exactly first.
    static int64_t centesimosAoPar(const Currency& valor);
    static int64_t centesimosAcima(const Currency& valor);
    static int64_t milesimosAoPar(const Currency& valor);
    static int64_t milesimosAcima(const Currency& valor);
    static int64_t centesimosDoProdutoAoPar(const Currency& a, const Currency& b);
    // The product of the factors in units of 1/escala (100 for cents, 1000
    // for thousandths), the last `taxas` of them rates in percent, worked out
    // exactly; a half goes to the even neighbour or away from zero.
    static int64_t produto(int64_t escala, std::initializer_list<Currency> fatores, int taxas, bool aoPar);

private:
    // A text field: the value cleaned by `limpar` when given, then fitted to
    // the width; a value that cannot be is refused naming the record and the
    // field's positions.
    LinhaDeRegistro& campoDeTexto(const QString& valor, int largura, QString (*limpar)(const QString&),
                           const char* preenchimento, int alinhamento);
    [[noreturn]] void recusar(const QString& motivo) const;

    const char* m_classe;
    const char* m_membro;
    QString m_registro;
    QString m_linha;
};
