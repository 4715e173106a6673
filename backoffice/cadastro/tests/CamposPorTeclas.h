#pragma once

#include "ComboBox.h"
#include "DigitacaoNoFoco.h"

#include <QString>
#include <gtest/gtest.h>

// A screen's fields reached and filled by keys alone, as a person does.
namespace campos {

using teste::DigitacaoNoFoco;

// The focus walked by Enter, or back by Shift+Tab, to the field.
inline void irA(const QString& campo)
{
    for (int i = 0; i < 30 && DigitacaoNoFoco::nomeDoFoco() != campo; ++i)
        DigitacaoNoFoco::teclar(Qt::Key_Return);
    for (int i = 0; i < 30 && DigitacaoNoFoco::nomeDoFoco() != campo; ++i)
        DigitacaoNoFoco::teclar(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), campo);
}

// The field's text replaced by the keys typed.
inline void digitarEm(const QString& campo, const QString& texto)
{
    irA(campo);
    DigitacaoNoFoco::teclar(Qt::Key_End);
    DigitacaoNoFoco::teclar(Qt::Key_Home, Qt::ShiftModifier);
    DigitacaoNoFoco::teclar(Qt::Key_Delete);
    DigitacaoNoFoco::digitar(texto);
}

// The list's entry chosen by the arrow keys.
inline void escolher(ComboBox& lista, int indice)
{
    irA(lista.objectName());
    while (lista.ListIndex() > indice)
        DigitacaoNoFoco::teclar(Qt::Key_Up);
    while (lista.ListIndex() < indice)
        DigitacaoNoFoco::teclar(Qt::Key_Down);
    ASSERT_EQ(lista.ListIndex(), indice);
}

}  // namespace campos
