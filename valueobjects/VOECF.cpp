#include "VOECF.h"

#include "Criptografia.h"

VO_TABELA(VOECF, VOECF_PROPRIEDADES)

namespace {

// A column never written (a new printer, a row from before the column was
// filled) reads as empty instead of failing the till's grand-total check; any
// other cipher failure reaches the reader as the cipher raised it.
QString textoDecifrado(const QString& cifrado)
{
    return cifrado.isEmpty() ? QString() : Criptografia::Desencriptar(cifrado);
}

Variant decifrado(const QString& cifrado)
{
    return Variant(textoDecifrado(cifrado));
}

// Text that does not read as a date gives the zero date.
QDateTime dataDecifrada(const QString& cifrado)
{
    const Variant texto = decifrado(cifrado);
    return texto.ehData() ? texto.paraData() : Data::zero();
}

}  // namespace

// The amount as text the way money is shown ("1234,5"), enciphered; the
// printer data access writes the column in the same form.
void VOECF::setVl_GTotal(Currency valor)
{
    Ds_GTotalCriptografado = Criptografia::Encriptar(Variant(valor).paraString());
}

// Text that does not read as a number gives 0.
Currency VOECF::Vl_GTotal() const
{
    const Variant texto = decifrado(Ds_GTotalCriptografado);
    return texto.ehNumerico() ? texto.paraCurrency() : Currency();
}

QDateTime VOECF::Dt_Usuario() const
{
    return dataDecifrada(Ds_DataUsuarioCriptografado);
}

QDateTime VOECF::Dt_SWBasico() const
{
    return dataDecifrada(Ds_DataSWBasicoCriptografado);
}

QString VOECF::Ds_MFAdicional() const
{
    return textoDecifrado(Ds_MFAdicionalCriptografado);
}

QString VOECF::Ds_VersaoSoftwareBasico() const
{
    return textoDecifrado(Ds_VersaoSoftwareBasicoCriptografado);
}
