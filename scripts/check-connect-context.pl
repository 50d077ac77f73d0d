#!/usr/bin/env perl
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on a signal connection without a context object: connect(sender, signal, functor).
# The build defines QT_NO_CONTEXTLESS_CONNECT, which removes that form from Qt 6.7 on, so one
# such call stops the program compiling there although older Qt builds it; this check finds it
# whichever Qt is installed. The forms that stay are connect(sender, signal, context, functor
# [, type]) and the member form connect(sender, SIGNAL(...), SLOT(...)) whose context is `this`.
#
#     scripts/check-connect-context.pl [file...]   (default: every C++ source of the project)
# Prints each offending call as file:line and exits 1 when there is one.
use strict;
use warnings;
use File::Basename qw(dirname);
use File::Find qw(find);

my @files = @ARGV;
if (!@files) {
    my $root = dirname(dirname(__FILE__));
    my @folders = grep { -d } map { "$root/$_" } qw(app bench filelist platform results search tests);
    find(sub { push @files, $File::Find::name if /\.(?:cpp|h)$/ }, @folders);
    @files = sort @files;
}

# The text with comments, string and character literals blanked out, line breaks kept, so that
# neither a comment nor a literal is taken for code and offsets still give line numbers.
sub code_only {
    my ($text) = @_;
    $text =~ s{
        ( //[^\n]* | /\*.*?\*/ | R"([^(\s]*)\(.*?\)\2" | "(?:[^"\\\n]|\\.)*" | '(?:[^'\\\n]|\\.)*' )
    }{ my $s = $1; $s =~ s/[^\n]/ /g; $s }gsex;
    return $text;
}

# The arguments of a call, split at the commas outside any brackets.
sub arguments {
    my ($list) = @_;
    my @args = ('');
    my $depth = 0;
    for my $c (split //, $list) {
        $depth++ if $c =~ /[(\[{]/;
        $depth-- if $c =~ /[)\]}]/;
        if ($c eq ',' && $depth == 0) {
            push @args, '';
        } else {
            $args[-1] .= $c;
        }
    }
    s/^\s+|\s+$//g for @args;
    return @args;
}

my $found = 0;
for my $file (@files) {
    open(my $in, '<', $file) or die "$file: $!\n";
    my $code = code_only(do { local $/; <$in> });
    close $in;
    # connect( on its own or qualified by a class (QObject::connect), as a member call
    # (->connect, .connect) too, but not disconnect nor the socket call ::connect.
    while ($code =~ /(?<![\w~:])(?:\w+\s*::\s*)*connect\s*(\(((?:[^()]++|(?1))*)\))/g) {
        my @args = arguments($2);
        next unless @args == 3;
        next if $args[2] =~ /^(?:SLOT|SIGNAL)\s*\(/;
        my $line = 1 + (substr($code, 0, $-[0]) =~ tr/\n//);
        print "$file:$line: connect without a context object; name one (the receiver or the ",
              "object the functor works on)\n";
        $found = 1;
    }
}
exit $found;
